/*
 * Builds the collectibles screen and reacts to its tiles. Construct makes one tile from the
 * template for each item, in the order given, and asks a callback whether it is unlocked, so the
 * view needs no access to the service. A selected tile comes back through ItemSelected, which may
 * open the detail panel.
 */
#include "CodeBase/Collectibles/UI/CollectiblesView.h"

#include "CodeBase/Collectibles/UI/CollectibleItemOverviewPanel.h"
#include "CodeBase/Collectibles/UI/CollectibleItemView.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LocalizedText.h"
#include "Engine/UI/ScrollView.h"

namespace CodeBase::Collectibles::UI {

void CollectiblesView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("exit", exit)
        .Optional("about", about)
        .Required("scroll", scroll)
        .Required("lockedItemSprite", lockedItemSprite)
        .Required("overviewPanel", overviewPanel)
        .Required("tileTemplate", tileTemplate);
}

void CollectiblesView::OnCreate()
{
    exit->OnClick.Subscribe(this, &CollectiblesView::Exit);
}

// Adds tiles and removes none, so a second call would list each item twice.
void CollectiblesView::Construct(const std::vector<CollectibleItem>& items, const std::function<bool(int id)>& unlocked)
{
    // The text is an optional field and may be absent.
    if (about)
        about->SetVariable("count", static_cast<int>(items.size()));
    for (const CollectibleItem& item : items) {
        auto& tile = Engine::World::Current().Instantiate<CollectibleItemView>(*tileTemplate, &scroll->Content());
        tile.Construct(item, unlocked(item.ID()), lockedItemSprite);
        tile.OnSelected.Subscribe(this, &CollectiblesView::ItemSelected);
        // Activated last, when the picture and the subscription are already in place.
        tile.Object().SetActive(true);
    }
}

void CollectiblesView::ItemSelected(const CollectibleItemView& view)
{
    // A click on a locked tile does nothing, so its name and description stay unseen.
    if (view.IsUnlocked())
        overviewPanel->ShowItem(view.Item());
}

} // namespace CodeBase::Collectibles::UI
