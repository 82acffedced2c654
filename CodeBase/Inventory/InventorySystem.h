/*
 * Declares the inventory service that owns the slots and is reached by others through
 * IInventorySystem. Everything else it works with is held by reference and must outlive it. Items
 * are looked up by config id and deleted by identity, and those queries walk the slots each time,
 * so there is no second record to keep in step.
 */
#pragma once

#include "CodeBase/Inventory/IInventorySystem.h"
#include "CodeBase/Inventory/InventorySlot.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

#include <deque>

namespace CodeBase::ADS {
class AdController;
}
namespace CodeBase::Configs {
class ISfxService;
}
namespace CodeBase::Hud {
class HudProxy;
}
namespace CodeBase::Input {
class IInputSystem;
}
namespace CodeBase::Player {
class IPlayerHandler;
}

namespace CodeBase::Inventory {

class InventoryObjectFactory;

namespace Components {
class IInventoryDependencyComponent;
}
namespace UI {
class InventoryViewProxy;
}

/// The row of slots: picking up, selecting and throwing, and the seventh slot that an ad earns.
class InventorySystem : public Engine::Owner, public Utility::IConstructed, public IInventorySystem {
public:
    // The slots that Construct makes. The rewarded one comes on top, for seven at most.
    static constexpr int InventorySlotsCount = 6;

    InventorySystem(Input::IInputSystem& inputSystem, UI::InventoryViewProxy& view,
                    InventoryObjectFactory& inventoryObjectFactory, Player::IPlayerHandler& playerHandler,
                    Hud::HudProxy& hudProxy, CodeBase::Configs::ISfxService& sfxService,
                    const Engine::RefList<Components::IInventoryDependencyComponent>& dependencyComponents,
                    ADS::AdController& adController);

    void Construct() override;

    // Always finds a place: with a full row, another item is dropped to make room.
    void AddObject(InventoryComponent& component) override;
    // Returns false, with a warning in the log, for null or for an item that no slot holds.
    bool TryDeleteObject(const InventoryComponent* component) override;
    bool HasItem(int itemConfigID) const override { return GetItem(itemConfigID) != nullptr; }
    // Null if no slot holds an item with this id.
    InventoryComponent* GetItem(int itemConfigID) const override;
    int CountItems(int itemConfigID) const override;

private:
    void InventoryComponentCreated(InventoryComponent& component);
    void AddSlot();
    void RewardedAddSlot();
    // Runs when the ad's reward is granted, and has an effect only the first time.
    void RewardedCallback();

    InventorySlot* SelectedSlot();
    void SelectSlot(int key);
    void SlotSelected(InventorySlot& slot);
    void UnselectSlot();

    // Returns an empty slot, dropping an item to get one if the row is full.
    InventorySlot& FreeSlot();
    void ThrowItem();
    void Drop(InventorySlot& slot, Engine::Vec3 position);

    Input::IInputSystem& _inputSystem;
    UI::InventoryViewProxy& _view;
    InventoryObjectFactory& _inventoryObjectFactory;
    Player::IPlayerHandler& _playerHandler;
    Hud::HudProxy& _hudProxy;
    CodeBase::Configs::ISfxService& _sfxService;
    // Refers to the injected list and does not copy it.
    const Engine::RefList<Components::IInventoryDependencyComponent>& _dependencyComponents;
    ADS::AdController& _adController;
    /// A deque, because the slot views call back into slots that must not move.
    std::deque<InventorySlot> _slots;
    // True once the reward has been granted. It guards both ways of asking for the slot, the
    // button in the bar and the number key.
    bool _slotAdded = false;
};

} // namespace CodeBase::Inventory
