/*
 * Adds the shared panels, utility components, main menu, other-games and collectible types to the
 * catalog. No namespace is opened here, so each name is written out from its parent. That keeps
 * `Utility::UI`, `MainMenu::UI` and `Collectibles::UI` apart, where opening two of those parents
 * would make a bare `UI` ambiguous.
 */
#include "CodeBase/Collectibles/CollectibleComponent.h"
#include "CodeBase/Collectibles/CollectibleSceneRegistrar.h"
#include "CodeBase/Collectibles/CollectiblesRepository.h"
#include "CodeBase/Collectibles/UI/CollectibleItemOverviewPanel.h"
#include "CodeBase/Collectibles/UI/CollectibleItemView.h"
#include "CodeBase/Collectibles/UI/CollectiblesView.h"
#include "CodeBase/MainMenu/MainMenuScope.h"
#include "CodeBase/MainMenu/UI/DayNightToggle.h"
#include "CodeBase/MainMenu/UI/LinkButton.h"
#include "CodeBase/MainMenu/UI/MainMenuView.h"
#include "CodeBase/OtherGames/GameLinkButton.h"
#include "CodeBase/OtherGames/OtherGamesView.h"
#include "CodeBase/SharedUI/InspectionView.h"
#include "CodeBase/SharedUI/LoadingSpinnerView.h"
#include "CodeBase/SharedUI/LocalizationWorldText.h"
#include "CodeBase/SharedUI/RandomLocalizationText.h"
#include "CodeBase/SharedUI/SettingsView.h"
#include "CodeBase/Types/GameTypes.h"
#include "CodeBase/Utility/SimpleEvent.h"
#include "CodeBase/Utility/UI/SafeAreaHandler.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterMenuTypes(Engine::TypeCatalog& catalog)
{
    // `UiPanel` is registered in its own right, so data may name it directly, although it is also
    // the base of views such as `BarView`.
    catalog.Add<SharedUI::UiPanel, SharedUI::InspectionView, SharedUI::SettingsView, SharedUI::LoadingSpinnerView,
                SharedUI::LocalizationWorldText, SharedUI::RandomLocalizationText>();
    catalog.Add<Utility::SimpleEvent, Utility::UI::SafeAreaHandler>();
    // `DayNightMenuChanger` and `ActsView` have no include of their own name and depend on the
    // other menu headers.
    catalog.Add<MainMenu::MainMenuScope, MainMenu::DayNightMenuChanger, MainMenu::UI::MainMenuView,
                MainMenu::UI::ActsView, MainMenu::UI::DayNightToggle, MainMenu::UI::LinkButton>();
    catalog.Add<OtherGames::OtherGamesDatabase, OtherGames::OtherGamesView, OtherGames::GameLinkButton>();
    // `CollectibleInteractive` is not in this list, because `RegisterItemTypes` adds it; a change
    // to the collectibles may concern both functions.
    catalog.Add<Collectibles::CollectiblesRepository, Collectibles::CollectibleComponent,
                Collectibles::CollectibleSceneRegistrar, Collectibles::UI::CollectiblesView,
                Collectibles::UI::CollectibleItemView, Collectibles::UI::CollectibleItemOverviewPanel>();
}

} // namespace CodeBase
