/*
 * Builds the root container. Objects set in the scene are registered as ready instances, and
 * services are registered by type under the interfaces others ask for. Those exposed as ILoadUnit
 * or IConstructed are what BootstrapFlow receives in its two lists, so leaving out an interface
 * here drops the service from that phase.
 */
#include "CodeBase/Bootstrap/BootstrapScope.h"

#include "CodeBase/Bootstrap/BootstrapFlow.h"
#include "CodeBase/Configs/ConfigProxy.h"
#include "CodeBase/Configs/Settings/Audio/AudioSettingsService.h"
#include "CodeBase/Configs/Settings/Audio/SfxService.h"
#include "CodeBase/Configs/Settings/Graphics/GraphicsService.h"
#include "CodeBase/Configs/Settings/Language/LanguageService.h"
#include "CodeBase/Configs/Settings/SettingsProvider.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/ResourceManagement/Loading/LoadingService.h"
#include "CodeBase/SaveLoad/SaveLoadService.h"
#include "CodeBase/SceneManagement/SceneLoadService.h"
#include "CodeBase/Utility/DestroyCancellationToken.h"
#include "Engine/Scene/World.h"

namespace CodeBase::Bootstrap {

void BootstrapScope::Describe(Engine::Fields& fields)
{
    Scope::Describe(fields);
    fields.Required("sfxAudioSource", sfxAudioSource)
        .Required("adController", adController)
        .Required("loadingScreen", loadingScreen)
        .Required("notificationSender", notificationSender);
}

void BootstrapScope::OnCreate()
{
    // Marked before the base class runs, so the object is already set to survive when the scope is
    // created.
    Object().KeepAcrossScenes();
    Scope::OnCreate();
}

void BootstrapScope::Configure(Engine::ContainerBuilder& builder)
{
    using namespace Configs;
    using ResourceManagement::ILoadUnit;
    using Utility::IConstructed;

    // These are dereferenced without a check, which is why Describe marks all four as required.
    builder.RegisterInstance(*sfxAudioSource);
    builder.RegisterInstance(*adController);
    builder.RegisterInstance(*loadingScreen);
    builder.RegisterInstance(*notificationSender);

    Engine::SceneObject& tokenObject = Engine::World::Current().Create("DestroyCancellationToken");
    // The token's object is created here rather than placed in the scene, so it needs its own mark
    // to outlast a scene change.
    tokenObject.KeepAcrossScenes();
    builder.RegisterInstance(tokenObject.Add<Utility::DestroyCancellationToken>());

    builder.Register<LanguageService>().As<ILanguageService, IConstructed>();
    builder.Register<Input::CursorProvider>().As<Input::ICursorProvider>();
    builder.Register<GraphicsService>().As<IGraphicsService, IConstructed>();
    builder.Register<AudioSettingsService>().As<IAudioService, IConstructed, ILoadUnit>();
    builder.Register<SfxService>().As<ISfxService>();
    builder.Register<ResourceManagement::LoadingService>().As<ResourceManagement::ILoadingService>();
    builder.Register<SceneManagement::SceneLoadService>().As<SceneManagement::ISceneLoadService>();
    builder.Register<SaveLoad::SaveLoadService>().As<SaveLoad::ISaveLoadService>();
    builder.Register<SettingsProvider>().As<ISettingsProvider, ILoadUnit>();
    // One proxy answers for several config interfaces and is also a load unit, so its configs
    // should be read only after loading.
    builder.Register<ConfigProxy>().As<ILoadUnit, ISceneConfigs, ISfxConfigs, IDifficulties>();
    builder.RegisterEntryPoint<BootstrapFlow>();
}

} // namespace CodeBase::Bootstrap
