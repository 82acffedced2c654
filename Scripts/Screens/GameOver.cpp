/*
 * Shows the game-over panel with the clock stopped, then goes back to the first scene or quits.
 * `GameOverMenu` and `MainMenu` are a pair: the second undoes the panel and the time scale that
 * the first set.
 */
#include "Scripts/Screens/GameOver.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/World.h"
#include "Scripts/Board/BoardManager.h"

namespace {

constexpr int FirstScene = 0;

} // namespace

void GameOver::Describe(Engine::Fields& fields)
{
    fields.Required("gameOverUI", gameOverUI)
        .Callable("MainMenu", this, &GameOver::MainMenu)
        .Callable("Quit", this, &GameOver::Quit);
}

void GameOver::GameOverMenu()
{
    gameOverUI->SetActive(true);
    Engine::Time::SetScale(0);
}

void GameOver::MainMenu()
{
    gameOverUI->SetActive(false);
    Engine::Time::SetScale(1);
    BoardManager::Instance->EndGame();
    Engine::World::Current().LoadScene(FirstScene);
}

void GameOver::Quit()
{
    Engine::Log::Information("Quit Game!!");
    Engine::Device::Quit();
}
