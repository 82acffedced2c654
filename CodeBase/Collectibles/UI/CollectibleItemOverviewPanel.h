/*
 * Declares the panel that shows a collectible's picture, name and description; ShowItem fills and
 * opens it, and a click closes it.
 */
#pragma once

#include "CodeBase/SharedUI/UiPanel.h"
#include "Engine/UI/PointerListeners.h"

namespace Engine {
class LocalizedText;
class UiImage;
} // namespace Engine

namespace CodeBase::Collectibles {
class CollectibleItem;
}

namespace CodeBase::Collectibles::UI {

/// Shows one collectible large, until it is clicked.
class CollectibleItemOverviewPanel : public SharedUI::UiPanel, public Engine::IClickListener {
public:
    // Does not ask whether the item was found; the caller has to decide that.
    void ShowItem(const CollectibleItem& item);

private:
    void Describe(Engine::Fields& fields) override;
    void OnPointerClick(const Engine::PointerEvent&) override { Hide(); }

    Engine::Ref<Engine::UiImage> image;
    // This text and the next receive string table keys, not finished wording.
    Engine::Ref<Engine::LocalizedText> itemName;
    Engine::Ref<Engine::LocalizedText> itemDescription;
};

} // namespace CodeBase::Collectibles::UI
