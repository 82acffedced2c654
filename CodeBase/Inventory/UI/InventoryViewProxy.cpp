/*
 * Loads the bar and decides whether it may still be shown.
 */
#include "CodeBase/Inventory/UI/InventoryViewProxy.h"

#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Inventory::UI {

Engine::Task<> InventoryViewProxy::Load()
{
    _inventoryView =
        co_await SharedUI::LoadPanel<InventoryView>(Utility::RuntimeConstants::AssetKeys::UI::InventoryView);
}

void InventoryViewProxy::Show()
{
    if (!_isHiddenForGood)
        _inventoryView->Show();
}

void InventoryViewProxy::HideForGood()
{
    // Hide alone could be undone by a later Show; the flag makes every later Show do nothing.
    _isHiddenForGood = true;
    Hide();
}

} // namespace CodeBase::Inventory::UI
