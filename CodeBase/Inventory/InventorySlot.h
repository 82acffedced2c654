#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace CodeBase::Inventory {

class InventoryComponent;

namespace UI {
class InventorySlotView;
}

/// Room for one item, kept in step with its square in the bar.
class InventorySlot : public Engine::Owner {
public:
    /// The player clicked it while it held an item.
    Engine::Event<InventorySlot&> OnSelected;

    void Construct(UI::InventorySlotView& view);

    bool IsEmpty() const { return !_component; }
    bool IsSelected() const { return _isSelected; }
    /// Null while it is empty.
    InventoryComponent* Component() const { return _component.Get(); }

    void Select();
    void Unselect();
    void AddItem(InventoryComponent& component);
    void DropItem(Engine::Vec3 position);
    /// The item stays hidden where it is.
    void DeleteItem();

private:
    void SlotSelected();

    bool _isSelected = false;
    Engine::Ref<InventoryComponent> _component;
    Engine::Ref<UI::InventorySlotView> _view;
};

} // namespace CodeBase::Inventory
