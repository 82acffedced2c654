/*
 * Switches the pause on and off. Escape and `Resume` both end in `SetPaused`, which changes the
 * panel, the clock and the flag together, so that the three agree.
 */
#include "Scripts/Screens/PauseMenu.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Platform/Device.h"

void PauseMenu::Describe(Engine::Fields& fields)
{
    fields.Required("pauseMenuUI", pauseMenuUI)
        .Callable("Resume", this, &PauseMenu::Resume)
        .Callable("LoadOptions", this, &PauseMenu::LoadOptions)
        .Callable("Quit", this, &PauseMenu::Quit);
}

void PauseMenu::OnStart()
{
    // The flag outlives a board that was left while paused.
    Resume();
}

void PauseMenu::OnUpdate()
{
    // Without this return the pause would flip on every update.
    if (!Engine::InputDevices::Current().WentDown(Engine::Key::Escape))
        return;

    if (GameIsPaused)
        Resume();
    else
        Pause();
}

void PauseMenu::SetPaused(bool paused)
{
    pauseMenuUI->SetActive(paused);
    Engine::Time::SetScale(paused ? 0 : 1);
    GameIsPaused = paused;
}

void PauseMenu::LoadOptions()
{
    Engine::Log::Information("Loading Options..");
}

void PauseMenu::Quit()
{
    Engine::Log::Information("Quit Game!!");
    Engine::Device::Quit();
}
