/*
 * Shows how much of a chore is done, as text and as a bar, and passes button clicks on as events
 * without acting on them.
 */
#include "CodeBase/PlayerTask/UI/PlayerTaskUI.h"

#include "Engine/Platform/Device.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiImage.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::PlayerTask {
namespace {

/// "50.00%", or "50,00 %" on a German device.
std::string PercentText(float share)
{
    std::string number = fmt::format("{:.2f}", share * 100);
    if (Engine::Device::SystemLanguage() != "de")
        return number + '%';
    // The format call writes a point whatever the locale and groups no digits, so this changes the
    // decimal sign alone.
    std::ranges::replace(number, '.', ',');
    return number + " %";
}

} // namespace

void PlayerTaskUI::SetProgress(float percent)
{
    progress->SetText(PercentText(percent));
    bar->SetFillAmount(percent);
}

// Also false when a parent of the button is inactive, so hiding anything above it counts too.
bool PlayerTaskUI::AreControlsShown() const
{
    return closeBtn->Object().IsActiveInHierarchy();
}

void PlayerTaskUI::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("closeBtn", closeBtn)
        .Required("progress", progress)
        .Required("bar", bar)
        .Optional("rewardBtn", rewardBtn);
}

void PlayerTaskUI::OnCreate()
{
    closeBtn->OnClick.Subscribe(this, &PlayerTaskUI::Close);
    // The reward button is optional in the scene data.
    if (rewardBtn)
        rewardBtn->OnClick.Subscribe(this, &PlayerTaskUI::Reward);
}

} // namespace CodeBase::PlayerTask
