/*
 * Builds the bar by creating a square for each slot it is given and wiring the two together, and
 * forwards clicks on the add button as an event.
 */
#include "CodeBase/Inventory/UI/InventoryView.h"

#include "CodeBase/Inventory/InventorySlot.h"
#include "CodeBase/Inventory/UI/InventorySlotView.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"

namespace CodeBase::Inventory::UI {

void InventoryView::AddSlot(InventorySlot& slot, Configs::InventoryObjectConfigsRepository& configs)
{
    // The button is the last child, so its index is taken before the new square joins. With three
    // squares and the button, that is 4 - 1 = 3: the square moves to 3 and pushes the button to 4.
    const std::size_t buttonIndex = contentPlace->Children().size() - 1;
    auto& view = Engine::World::Current().Instantiate<InventorySlotView>(*slotTemplate, contentPlace.Get());
    view.Object().SetSiblingIndex(buttonIndex);
    view.Object().SetActive(true);
    view.Construct(configs);
    slot.Construct(view);
}

void InventoryView::HideAddSlotBtn()
{
    addSlotBtn->Object().SetActive(false);
}

void InventoryView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("slotTemplate", slotTemplate)
        .Required("contentPlace", contentPlace)
        .Required("addSlotBtn", addSlotBtn);
}

void InventoryView::OnCreate()
{
    addSlotBtn->OnClick.Subscribe(this, &InventoryView::AddNewSlot);
}

} // namespace CodeBase::Inventory::UI
