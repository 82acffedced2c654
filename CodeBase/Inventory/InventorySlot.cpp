/*
 * Ties one item to one square of the bar, changing the item, the slot's state and the view
 * together. Construct must come first, because the other changes go through the view.
 */
#include "CodeBase/Inventory/InventorySlot.h"

#include "CodeBase/Inventory/InventoryComponent.h"
#include "CodeBase/Inventory/UI/InventorySlotView.h"

namespace CodeBase::Inventory {

void InventorySlot::Construct(UI::InventorySlotView& view)
{
    _view = view;
    view.OnSelected.Subscribe(this, &InventorySlot::SlotSelected);
}

void InventorySlot::Select()
{
    if (IsEmpty())
        return;
    _view->Select();
    _isSelected = true;
}

void InventorySlot::Unselect()
{
    _view->UnSelect();
    _isSelected = false;
}

void InventorySlot::AddItem(InventoryComponent& component)
{
    // Whatever was held is simply replaced, so callers pass an empty slot.
    _component = component;
    component.Take();
    _view->ItemAdded(component.ConfigID());
}

void InventorySlot::DropItem(Engine::Vec3 position)
{
    if (IsEmpty())
        return;
    _component->Drop(position);
    DeleteItem();
}

void InventorySlot::DeleteItem()
{
    // Clearing the selection here keeps an empty slot from staying selected.
    Unselect();
    _component = nullptr;
    _view->ItemRemoved();
}

void InventorySlot::SlotSelected()
{
    if (!IsEmpty())
        OnSelected(*this);
}

} // namespace CodeBase::Inventory
