/*
 * Declares the visual side of a slot, which reports clicks and shows what InventorySlot tells it
 * to. It keeps no state of its own about the item or the selection.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerListeners.h"

namespace Engine {
class UiImage;
}

namespace CodeBase::Inventory::Configs {
class InventoryObjectConfigsRepository;
}

namespace CodeBase::Inventory::UI {

/// One square of the bar.
class InventorySlotView : public Engine::Component, public Engine::IClickListener {
public:
    // Raised for every click, even on an empty square; InventorySlot ignores those.
    Engine::Event<InventorySlotView&> OnSelected;

    void Construct(Configs::InventoryObjectConfigsRepository& configs) { _configs = &configs; }
    void ItemAdded(int componentConfigID);
    void ItemRemoved();
    void Select() { selection->SetActive(true); }
    void UnSelect() { selection->SetActive(false); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnPointerClick(const Engine::PointerEvent&) override { OnSelected(*this); }

    Engine::Ref<Engine::SceneObject> selection;
    Engine::Ref<Engine::UiImage> preview;
    // Null until Construct, which must therefore run before the first ItemAdded.
    Configs::InventoryObjectConfigsRepository* _configs = nullptr;
};

} // namespace CodeBase::Inventory::UI
