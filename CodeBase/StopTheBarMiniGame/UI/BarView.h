#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
class Slider;
class UiRect;
} // namespace Engine

namespace CodeBase::StopTheBarMiniGame::UI {

/// A bar on a track, with a button to stop it and one to leave. Zones are placed from the track's centre.
class BarView : public SharedUI::UiPanel {
public:
    Engine::Event<> OnExit;
    /// Carries whether the bar was inside a zone.
    Engine::Event<bool> OnPlayerStoppedBar;

    /// From 0 at the left to 1 at the right.
    void SetBarValue(float value);

protected:
    void Describe(Engine::Fields& fields) override;
    float TrackWidth() const;
    /// A bar on the edge is outside.
    bool IsBarInside(const Engine::UiRect& zone) const;

private:
    virtual bool CheckPlayerInZone() = 0;
    void OnCreate() override;

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::UiRect> sliderTransform;
    Engine::Ref<Engine::Button> exitBtn;
    Engine::Ref<Engine::Button> stopBtn;
    float _value = 0;
};

} // namespace CodeBase::StopTheBarMiniGame::UI
