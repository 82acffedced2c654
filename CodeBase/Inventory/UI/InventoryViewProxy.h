#pragma once

#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/Inventory/UI/InventoryView.h"
#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"

namespace CodeBase::Inventory::UI {

/// Loads the bar and passes calls on to it.
class InventoryViewProxy : public Engine::Owner,
                           public ResourceManagement::ILoadUnit,
                           public IInventoryView,
                           public IInventoryViewProxy {
public:
    explicit InventoryViewProxy(Configs::InventoryObjectConfigsRepository& configs) : _configs(configs) {}

    Engine::Task<> Load() override;

    // Returns the view's own event, so subscribers are attached to the loaded bar.
    Engine::Event<>& OnAddNewSlot() { return _inventoryView->OnAddNewSlot; }
    void Show() override;
    void Hide() override { _inventoryView->Hide(); }
    void HideForGood() override;
    bool IsShown() const { return _inventoryView->IsShown(); }
    void AddSlot(InventorySlot& slot) { _inventoryView->AddSlot(slot, _configs); }
    void HideAddSlotBtn() { _inventoryView->HideAddSlotBtn(); }

private:
    Configs::InventoryObjectConfigsRepository& _configs;
    Engine::Ref<InventoryView> _inventoryView;
    // Once set, it is not cleared again.
    bool _isHiddenForGood = false;
};

} // namespace CodeBase::Inventory::UI
