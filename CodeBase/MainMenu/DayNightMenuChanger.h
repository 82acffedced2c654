#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class PostVolume;
} // namespace Engine

namespace CodeBase::MainMenu {

/// Gives the scene behind the menu its day or its night look. It starts by day.
class DayNightMenuChanger : public Engine::Component {
public:
    void SetDay();
    void SetNight();

private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override { SetDay(); }

    Engine::Ref<Engine::PostVolume> dayVolume;
    Engine::Ref<Engine::PostVolume> nightVolume;
};

} // namespace CodeBase::MainMenu
