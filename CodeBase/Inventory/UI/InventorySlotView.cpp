/*
 * Shows a slot's item as the picture that its config id leads to in the configurations.
 */
#include "CodeBase/Inventory/UI/InventorySlotView.h"

#include "CodeBase/Inventory/Configs/InventoryObjectConfigsRepository.h"
#include "Engine/UI/UiImage.h"

namespace CodeBase::Inventory::UI {

void InventorySlotView::ItemAdded(int componentConfigID)
{
    const Configs::InventoryObjectConfig* config = _configs->Find(componentConfigID);
    // An id without a configuration passes on a null picture.
    preview->SetPicture(config ? config->Sprite() : nullptr);
    preview->Object().SetActive(true);
}

void InventorySlotView::ItemRemoved()
{
    // Hiding is enough, because ItemAdded sets the picture again before showing it.
    preview->Object().SetActive(false);
}

void InventorySlotView::Describe(Engine::Fields& fields)
{
    fields.Required("selection", selection).Required("preview", preview);
}

} // namespace CodeBase::Inventory::UI
