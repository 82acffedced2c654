/*
 * Declares the scope whose object is kept across scenes, and which holds the scene objects that
 * its container shares as instances.
 */
#pragma once

#include "CodeBase/ADS/AdController.h"
#include "CodeBase/Configs/Settings/Audio/SfxAudioSource.h"
#include "CodeBase/Notifications/NotificationSender.h"
#include "CodeBase/SceneManagement/LoadingScreen.h"
#include "Engine/Injection/Scope.h"

namespace CodeBase::Bootstrap {

/// The root scope: the services that live for the whole run.
class BootstrapScope : public Engine::Scope {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Configure(Engine::ContainerBuilder& builder) override;

    // This and the three references below must be set before Configure runs, as it dereferences
    // each of them.
    Engine::Ref<Configs::SfxAudioSource> sfxAudioSource;
    Engine::Ref<ADS::AdController> adController;
    Engine::Ref<SceneManagement::LoadingScreen> loadingScreen;
    Engine::Ref<Notifications::NotificationSender> notificationSender;
};

} // namespace CodeBase::Bootstrap
