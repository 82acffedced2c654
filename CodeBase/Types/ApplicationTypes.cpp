/*
 * Adds the scope, loading, configuration, advert and notification types to the catalog, so that
 * data may name them.
 */
#include "CodeBase/ADS/BannerView.h"
#include "CodeBase/Bootstrap/BootstrapScope.h"
#include "CodeBase/Bootstrap/EmptyScope.h"
#include "CodeBase/Configs/ConfigProxy.h"
#include "CodeBase/Configs/Settings/DefaultSettings/DefaultSettingsRepository.h"
#include "CodeBase/SceneManagement/SceneFailureView.h"
#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterApplicationTypes(Engine::TypeCatalog& catalog)
{
    // `LoadingScreen` has no include named after it and arrives through another header, so
    // dropping an include that looks unused can break this call.
    catalog.Add<Bootstrap::BootstrapScope, EmptyScope, SceneManagement::LoadingScreen,
                SceneManagement::SceneFailureView>();
    catalog.Add<Configs::SceneConfigsRepository, Configs::SfxRepository, Configs::DifficultyConfigsRepository,
                Configs::DefaultSettingsRepository, Configs::SfxAudioSource>();
    // `AdController` and `NotificationSender` also arrive through headers named after other types.
    catalog.Add<ADS::AdController, ADS::BannerView, Notifications::NotificationSender>();
}

} // namespace CodeBase
