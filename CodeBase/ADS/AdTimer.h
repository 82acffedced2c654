#pragma once

#include "CodeBase/ADS/AdTimerView.h"
#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"

namespace CodeBase::Configs {
class ISettingsProvider;
}

namespace CodeBase::ADS {

class AdController;

/// Shows an interstitial at intervals in the acts with passive NPCs, where no catch ever brings one.
class AdTimer : public Engine::Owner, public ResourceManagement::ILoadUnit, public Utility::IManagedUpdate {
public:
    AdTimer(AdController& adController, Configs::ISettingsProvider& settingsProvider);

    Engine::Task<> Load() override;
    void Tick(float deltaTime) override;

private:
    AdController& _adController;
    Configs::ISettingsProvider& _settingsProvider;
    Engine::Ref<AdTimerView> _adTimerView;
    float _currentTime = 0;
};

} // namespace CodeBase::ADS
