/*
 * Declares a tile that remembers its item and lock state and reports a click with itself as the
 * argument, so the listener can read both.
 */
#pragma once

#include "CodeBase/Collectibles/CollectibleItem.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerListeners.h"

namespace Engine {
class UiImage;
} // namespace Engine

namespace CodeBase::Collectibles::UI {

/// One tile of the collectibles screen.
class CollectibleItemView : public Engine::Component, public Engine::IClickListener {
public:
    // Raised for locked tiles too, so the listener must check IsUnlocked.
    Engine::Event<const CollectibleItemView&> OnSelected;

    void Construct(const CollectibleItem& item, bool unlocked,
                   const Engine::AssetPtr<Engine::Texture>& lockedItemSprite);
    const CollectibleItem& Item() const { return _item; }
    bool IsUnlocked() const { return _isUnlocked; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnPointerClick(const Engine::PointerEvent&) override { OnSelected(*this); }

    Engine::Ref<Engine::UiImage> image;
    // A copy, so the tile does not depend on the list it was built from.
    CollectibleItem _item;
    // Set by Construct; a later find does not change it by itself.
    bool _isUnlocked = false;
};

} // namespace CodeBase::Collectibles::UI
