#pragma once

#include "CodeBase/Configs/Difficulty/DifficultyConfig.h"
#include "CodeBase/SharedUI/UiPanel.h"

#include <span>

namespace Engine {
class Dropdown;
class Text;
} // namespace Engine

namespace CodeBase::MainMenu::UI {

/// Lets the player choose an act, and describes it.
class ActsView : public SharedUI::UiPanel {
public:
    Engine::Event<const Configs::DifficultyConfig&> OnDifficultyChanged;

    /// The presets live for the whole run.
    void Construct(std::span<const Configs::DifficultyConfig> difficulties, const Configs::DifficultyConfig& selected);
    void FillDropdown();
    void ChangeDifficulty(int index);

private:
    void Describe(Engine::Fields& fields) override;
    /// With the act's own number of attempts in "{attempts}".
    void ShowDescription();

    Engine::Ref<Engine::Dropdown> difficultiesDropdown;
    Engine::Ref<Engine::Text> difficultyDescription;
    std::span<const Configs::DifficultyConfig> _difficulties;
    const Configs::DifficultyConfig* _selected = nullptr;
};

} // namespace CodeBase::MainMenu::UI
