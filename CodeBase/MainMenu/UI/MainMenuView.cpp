/*
 * Turns clicks and toggles in the main menu into panel switches, or into events for listeners
 * outside it. Construct has to run before the handlers can work: it wires the widgets to them and
 * stores the save data and the day/night changer that the night toggle relies on. The toggle
 * doubles as the state that StartGame reads, so a refused night has to be undone on the toggle
 * itself.
 */
#include "CodeBase/MainMenu/UI/MainMenuView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"

namespace CodeBase::MainMenu::UI {

void MainMenuView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("selectActBtn", selectActBtn)
        .Required("startGameBtn", startGameBtn)
        .Required("settingsBtn", settingsBtn)
        .Required("collectionBtn", collectionBtn)
        .Required("returnToMainButtons", returnToMainButtons)
        .Required("acts", acts)
        .Required("mainButtons", mainButtons)
        .Required("nightToggle", nightToggle)
        .Required("nightWarning", nightWarning)
        .Required("warningSource", warningSource);
}

void MainMenuView::Construct(std::span<const Configs::DifficultyConfig> difficulties,
                             const Configs::DifficultyConfig& selected,
                             std::shared_ptr<const SaveLoad::AdditionalScenesData> additionalScenesData,
                             DayNightMenuChanger& dayNightMenuChanger)
{
    _additionalScenesData = std::move(additionalScenesData);
    returnToMainButtons->OnClick.Subscribe(this, &MainMenuView::ReturnToMain);
    selectActBtn->OnClick.Subscribe(this, &MainMenuView::SelectAct);
    startGameBtn->OnClick.Subscribe(this, &MainMenuView::StartGame);
    settingsBtn->OnClick.Subscribe(this, &MainMenuView::ShowSettings);
    collectionBtn->OnClick.Subscribe(this, &MainMenuView::ShowCollection);

    // The subscription follows the construction of acts, so a change raised during it is not
    // passed on. The lambda is there because OnDifficultyChanged is an event, not a method that
    // could be bound directly.
    acts->Construct(difficulties, selected);
    acts->OnDifficultyChanged.Subscribe(
        this, [this](const Configs::DifficultyConfig& config) { OnDifficultyChanged(config); });

    _dayNightMenuChanger = dayNightMenuChanger;
    nightToggle->OnValueChanged.Subscribe(this, &MainMenuView::HandleNightToggle);
}

void MainMenuView::HandleNightToggle(bool isDay)
{
    // The unlock flag is read at the moment of the switch, so a night unlocked after Construct
    // counts without wiring the view again.
    if (isDay)
        _dayNightMenuChanger->SetDay();
    else if (_additionalScenesData->isNightUnlocked)
        _dayNightMenuChanger->SetNight();
    else
        RefuseNight();
}

void MainMenuView::RefuseNight()
{
    nightWarning->SetTrigger("show");
    // Left on night, the toggle would make StartGame raise OnStart(true) for a night that is still
    // locked.
    nightToggle->SetOn(true);
    // Stopping first lets the warning start from its beginning when one refusal quickly follows
    // another.
    warningSource->Stop();
    warningSource->Play();
}

void MainMenuView::StartGame()
{
    // The two flags have opposite senses: a toggle that is on (day) gives OnStart(false), one that
    // is off gives OnStart(true).
    OnStart(!nightToggle->IsOn());
}

void MainMenuView::SelectAct()
{
    acts->Show();
    mainButtons->Hide();
}

void MainMenuView::ReturnToMain()
{
    acts->Hide();
    mainButtons->Show();
}

} // namespace CodeBase::MainMenu::UI
