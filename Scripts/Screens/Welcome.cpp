/*
 * Offers one callable action, which loads the scene that follows the current one.
 */
#include "Scripts/Screens/Welcome.h"

#include "Engine/Scene/World.h"

void Welcome::Describe(Engine::Fields& fields)
{
    fields.Callable("StartGame", this, &Welcome::StartGame);
}

void Welcome::StartGame()
{
    Engine::World& world = Engine::World::Current();
    world.LoadScene(world.SceneIndex() + 1);
}
