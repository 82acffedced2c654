/*
 * Fills a dropdown with the names of the difficulties and keeps the description in step with the
 * choice. Dropdown indices are positions in `_difficulties`, so both must keep the same order. A
 * change of language rebuilds the texts from the stored selection.
 */
#include "CodeBase/MainMenu/UI/ActsView.h"

#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"

#include <algorithm>

namespace CodeBase::MainMenu::UI {

using Configs::DifficultyConfig;

void ActsView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("difficultiesDropdown", difficultiesDropdown)
        .Required("difficultyDescription", difficultyDescription);
}

void ActsView::Construct(std::span<const DifficultyConfig> difficulties, const DifficultyConfig& selected)
{
    _difficulties = difficulties;
    _selected = &selected;
    FillDropdown();
    Engine::Localization::Current().OnLocaleChanged.Subscribe(this, &ActsView::FillDropdown);
    difficultiesDropdown->OnValueChanged.Subscribe(this, &ActsView::ChangeDifficulty);
}

void ActsView::FillDropdown()
{
    std::vector<std::string> names;
    for (const DifficultyConfig& difficulty : _difficulties)
        names.push_back(difficulty.Name().Text());
    difficultiesDropdown->SetOptions(std::move(names));

    // Matched by ID and not by address, so the selected preset may be a different object from the
    // one in the list.
    const auto selected = std::ranges::find(_difficulties, _selected->DifficultyID(), &DifficultyConfig::DifficultyID);
    // The distance from the start is the index: the third preset gives 2. Setting it without
    // notification keeps a refill from being reported as the player's choice.
    difficultiesDropdown->SetValueWithoutNotify(static_cast<int>(selected - _difficulties.begin()));
    ShowDescription();
}

void ActsView::ChangeDifficulty(int index)
{
    _selected = &_difficulties[static_cast<std::size_t>(index)];
    ShowDescription();
    OnDifficultyChanged(*_selected);
}

void ActsView::ShowDescription()
{
    // The variable is set on a local string, then put into the text that is shown.
    Engine::LocalizedString description = _selected->Description();
    description.SetVariable("attempts", _selected->AttemptsCount());
    difficultyDescription->SetText(description.Text());
}

} // namespace CodeBase::MainMenu::UI
