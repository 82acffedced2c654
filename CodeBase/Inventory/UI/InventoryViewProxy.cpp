#include "CodeBase/Inventory/UI/InventoryViewProxy.h"

#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Inventory::UI {

Engine::Task<> InventoryViewProxy::Load()
{
    _inventoryView =
        co_await SharedUI::LoadPanel<InventoryView>(Utility::RuntimeConstants::AssetKeys::UI::InventoryView);
}

} // namespace CodeBase::Inventory::UI
