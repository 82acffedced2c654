#pragma once

#include "Engine/Injection/Scope.h"

namespace CodeBase::MainMenu {

class DayNightMenuChanger;

/// The services of the main menu's scene.
class MainMenuScope : public Engine::Scope {
private:
    void Describe(Engine::Fields& fields) override;
    void Configure(Engine::ContainerBuilder& builder) override;

    Engine::Ref<DayNightMenuChanger> dayNightMenuChanger;
};

} // namespace CodeBase::MainMenu
