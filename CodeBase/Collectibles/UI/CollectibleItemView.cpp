/*
 * Sets up one tile with its item, its lock state and the picture that follows from them.
 */
#include "CodeBase/Collectibles/UI/CollectibleItemView.h"

#include "Engine/UI/UiImage.h"

namespace CodeBase::Collectibles::UI {

void CollectibleItemView::Describe(Engine::Fields& fields)
{
    fields.Required("image", image);
}

void CollectibleItemView::Construct(const CollectibleItem& item, bool unlocked,
                                    const Engine::AssetPtr<Engine::Texture>& lockedItemSprite)
{
    _item = item;
    _isUnlocked = unlocked;
    // A locked tile still holds its item but shows the shared locked picture.
    image->SetPicture(unlocked ? item.Sprite() : lockedItemSprite);
}

} // namespace CodeBase::Collectibles::UI
