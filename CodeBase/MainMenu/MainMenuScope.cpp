/*
 * Sets up the container for the menu's scene, from the day and night changer to the flow that
 * starts it all.
 */
#include "CodeBase/MainMenu/MainMenuScope.h"

#include "CodeBase/Collectibles/CollectibleRegistrar.h"
#include "CodeBase/MainMenu/MainMenuController.h"
#include "CodeBase/MainMenu/MainMenuFlow.h"

namespace CodeBase::MainMenu {

void MainMenuScope::Describe(Engine::Fields& fields)
{
    Scope::Describe(fields);
    fields.Required("dayNightMenuChanger", dayNightMenuChanger);
}

void MainMenuScope::Configure(Engine::ContainerBuilder& builder)
{
    builder.RegisterInstance(*dayNightMenuChanger);
    // One registration serves three uses: `MainMenuFlow` takes the controller by its own type, and
    // loads and constructs it through the two interfaces.
    builder.Register<MainMenuController>().AsSelf().As<ResourceManagement::ILoadUnit, Utility::IConstructed>();
    Utility::RegistrarExtensions::Install<Collectibles::CollectibleRegistrar>(builder);
    builder.RegisterEntryPoint<MainMenuFlow>();
}

} // namespace CodeBase::MainMenu
