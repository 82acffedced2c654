/*
 * Puts the scene's endings, their shared data and one SceneEndingHandler, which takes both in its
 * constructor, into the container.
 */
#include "CodeBase/Endings/EndingRegistrar.h"

#include "CodeBase/Endings/SceneEndingHandler.h"

namespace CodeBase::Endings {

void EndingRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("endings", endings, Engine::AllInScene).Optional("sceneEndingData", sceneEndingData);
}

void EndingRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(endings);
    builder.RegisterInstance(sceneEndingData);
    // GameplayFlow takes lists of load units, constructed services and managed updates, and these
    // interfaces put the handler into them.
    builder.Register<SceneEndingHandler>()
        .AsSelf()
        .As<Utility::IManagedUpdate, Utility::IConstructed, ISceneEndingHandler, ResourceManagement::ILoadUnit>();
}

} // namespace CodeBase::Endings
