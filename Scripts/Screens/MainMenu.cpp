/*
 * Offers two callable actions: going on to the next scene and quitting.
 */
#include "Scripts/Screens/MainMenu.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/World.h"

void MainMenu::Describe(Engine::Fields& fields)
{
    fields.Callable("PlayGame", this, &MainMenu::PlayGame).Callable("QuitGame", this, &MainMenu::QuitGame);
}

void MainMenu::PlayGame()
{
    Engine::World& world = Engine::World::Current();
    // Goes by position in the order of scenes: from scene 1 this loads 2.
    world.LoadScene(world.SceneIndex() + 1);
}

void MainMenu::QuitGame()
{
    Engine::Log::Information("Quit Game!");
    Engine::Device::Quit();
}
