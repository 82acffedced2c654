/*
 * Fills the detail panel from one collectible, the picture directly and the two texts by key, and
 * then opens it.
 */
#include "CodeBase/Collectibles/UI/CollectibleItemOverviewPanel.h"

#include "CodeBase/Collectibles/CollectibleItem.h"
#include "Engine/UI/LocalizedText.h"
#include "Engine/UI/UiImage.h"

namespace CodeBase::Collectibles::UI {

void CollectibleItemOverviewPanel::Describe(Engine::Fields& fields)
{
    // Adds the base panel's own fields, which this override would otherwise leave out.
    UiPanel::Describe(fields);
    fields.Required("image", image).Required("itemName", itemName).Required("itemDescription", itemDescription);
}

void CollectibleItemOverviewPanel::ShowItem(const CollectibleItem& item)
{
    image->SetPicture(item.Sprite());
    itemName->SetKey(item.Name());
    itemDescription->SetKey(item.Description());
    // Comes last, so the panel does not open with the previous item's content.
    Show();
}

} // namespace CodeBase::Collectibles::UI
