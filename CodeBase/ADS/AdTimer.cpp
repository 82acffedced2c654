/*
 * Counts play time up to a fixed delay, shows a countdown over the last seconds, then asks for an
 * interstitial and starts again. Load has to finish first, because Tick uses the panel it fetches.
 */
#include "CodeBase/ADS/AdTimer.h"

#include "CodeBase/ADS/AdController.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"

#include <cmath>

namespace CodeBase::ADS {
namespace {

constexpr float AddDelay = 120;
constexpr float CountdownSeconds = 3;

} // namespace

AdTimer::AdTimer(AdController& adController, Configs::ISettingsProvider& settingsProvider)
    : _adController(adController), _settingsProvider(settingsProvider)
{
}

Engine::Task<> AdTimer::Load()
{
    _adTimerView =
        co_await SharedUI::LoadHiddenPanel<AdTimerView>(Utility::RuntimeConstants::AssetKeys::UI::AdTimerView);
}

void AdTimer::Tick(float deltaTime)
{
    // Time stands still under other difficulties and resumes from where it was.
    if (!_settingsProvider.DifficultyConfig().PassiveBots())
        return;

    _currentTime += deltaTime;
    const float remaining = AddDelay - _currentTime;
    if (remaining <= 0) {
        _adTimerView->Hide();
        _currentTime = 0;
        _adController.ShowInterstitial();
    } else if (remaining <= CountdownSeconds) {
        _adTimerView->Show();
        // Rounds to the nearest second: 2.6 left shows 3, and 0.4 left shows 0.
        _adTimerView->SetTimeValue(static_cast<int>(std::lrint(remaining)));
    }
}

} // namespace CodeBase::ADS
