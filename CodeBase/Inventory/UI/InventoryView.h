#pragma once

#include "CodeBase/Inventory/UI/IInventoryView.h"
#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
class Template;
} // namespace Engine

namespace CodeBase::Inventory {
class InventorySlot;
}

namespace CodeBase::Inventory::Configs {
class InventoryObjectConfigsRepository;
}

namespace CodeBase::Inventory::UI {

/// The bar: a row of slots that ends in the button for one more.
class InventoryView : public SharedUI::UiPanel, public IInventoryView {
public:
    Engine::Event<> OnAddNewSlot;

    void AddSlot(InventorySlot& slot, Configs::InventoryObjectConfigsRepository& configs);
    void HideAddSlotBtn();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void AddNewSlot() { OnAddNewSlot(); }

    Engine::AssetPtr<Engine::Template> slotTemplate;
    Engine::Ref<Engine::SceneObject> contentPlace;
    Engine::Ref<Engine::Button> addSlotBtn;
};

} // namespace CodeBase::Inventory::UI
