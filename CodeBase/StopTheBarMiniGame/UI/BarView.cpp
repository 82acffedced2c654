/*
 * Moves the slider and reports button clicks as events, sending the result of the zone check along
 * with a stop.
 */
#include "CodeBase/StopTheBarMiniGame/UI/BarView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UiRect.h"

namespace CodeBase::StopTheBarMiniGame::UI {

void BarView::SetBarValue(float value)
{
    _value = value;
    slider->SetValue(value);
}

void BarView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("slider", slider)
        .Required("sliderTransform", sliderTransform)
        .Required("exitBtn", exitBtn)
        .Required("stopBtn", stopBtn);
}

float BarView::TrackWidth() const
{
    return sliderTransform->Size().x;
}

bool BarView::IsBarInside(const Engine::UiRect& zone) const
{
    const float width = TrackWidth();
    // Measures the bar from the middle of the track, as the zone's position must be. On a track
    // 400 wide, value 0.75 gives 100; a zone at 90 that is 40 wide is hit, since 10 is less than
    // 20. Touching the exact edge is a miss.
    const float bar = width * _value - width / 2;
    return std::abs(bar - zone.AnchoredPosition().x) < zone.Size().x / 2;
}

void BarView::OnCreate()
{
    exitBtn->OnClick.Subscribe(this, [this] { OnExit(); });
    stopBtn->OnClick.Subscribe(this, [this] { OnPlayerStoppedBar(CheckPlayerInZone()); });
}

} // namespace CodeBase::StopTheBarMiniGame::UI
