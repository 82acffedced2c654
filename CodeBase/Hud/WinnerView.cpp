/*
 * Fills the ending panel and passes its two button clicks on as the panel's own events, so
 * listeners such as HudProxy need not know the buttons.
 */
#include "CodeBase/Hud/WinnerView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/LocalizedText.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiImage.h"

#include <fmt/core.h>

namespace CodeBase::Hud {
namespace {

/// "hh:mm:ss", without whole days.
std::string ClockText(float time)
{
    // Fractions are cut off, not rounded. For 93784.9 the whole seconds are 93784, which give 26 %
    // 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds: "02:03:04".
    const auto seconds = static_cast<std::int64_t>(time);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

} // namespace

void WinnerView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("description", description)
        .Required("endingCountAndNumber", endingCountAndNumber)
        .Required("timeText", timeText)
        .Required("endingImage", endingImage)
        .Required("mainMenu", mainMenu)
        .Required("restart", restart);
}

void WinnerView::OnCreate()
{
    mainMenu->OnClick.Subscribe(this, [this] { OnLoadMainMenu(); });
    restart->OnClick.Subscribe(this, [this] { OnRestart(); });
}

void WinnerView::Construct(const Engine::LocalizedString& title, float time, int endingCount, int endingNumber,
                           Engine::AssetPtr<Engine::Texture> sprite)
{
    description->SetString(title);
    // The number comes before the count, the reverse of the parameters: count 5 and number 2 give
    // "2/5".
    endingCountAndNumber->SetText(fmt::format("{}/{}", endingNumber, endingCount));
    timeText->SetText(ClockText(time));
    endingImage->SetPicture(std::move(sprite));
}

} // namespace CodeBase::Hud
