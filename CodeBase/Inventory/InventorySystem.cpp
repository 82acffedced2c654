/*
 * Runs the inventory: input, clicks in the bar and interactions with items all end in changes to a
 * row of slots. A picked up item goes through FreeSlot, which makes room if it must, and items
 * leave through Drop or TryDeleteObject. Listeners hear of an addition once the slot holds the
 * item, and of a removal while it still does. The bar has to be loaded before Construct, which
 * fills it with slots.
 */
#include "CodeBase/Inventory/InventorySystem.h"

#include "CodeBase/ADS/AdController.h"
#include "CodeBase/Configs/Settings/Audio/ISfxService.h"
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Hud/MessageView.h"
#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Inventory/Components/IInventoryDependencyComponent.h"
#include "CodeBase/Inventory/InventoryComponent.h"
#include "CodeBase/Inventory/InventoryObjectFactory.h"
#include "CodeBase/Inventory/UI/InventoryViewProxy.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Utility/Logging/Log.h"

#include <algorithm>

namespace CodeBase::Inventory {
namespace {

// With six ordinary slots this is key 7.
constexpr int ExtraSlotKey = InventorySystem::InventorySlotsCount + 1;
constexpr float NameSeconds = 2;
constexpr float DropDistance = 0.5f;

bool Holds(const InventorySlot& slot, int configID)
{
    // The emptiness test must come first, because an empty slot's component is null.
    return !slot.IsEmpty() && slot.Component()->ConfigID() == configID;
}

} // namespace

InventorySystem::InventorySystem(Input::IInputSystem& inputSystem, UI::InventoryViewProxy& view,
                                 InventoryObjectFactory& inventoryObjectFactory, Player::IPlayerHandler& playerHandler,
                                 Hud::HudProxy& hudProxy, CodeBase::Configs::ISfxService& sfxService,
                                 const Engine::RefList<Components::IInventoryDependencyComponent>& dependencyComponents,
                                 ADS::AdController& adController)
    : _inputSystem(inputSystem),
      _view(view),
      _inventoryObjectFactory(inventoryObjectFactory),
      _playerHandler(playerHandler),
      _hudProxy(hudProxy),
      _sfxService(sfxService),
      _dependencyComponents(dependencyComponents),
      _adController(adController)
{
}

void InventorySystem::Construct()
{
    _inputSystem.OnNumberButtonPerformed.Subscribe(this, &InventorySystem::SelectSlot);
    _inputSystem.OnThrowPreformed.Subscribe(this, &InventorySystem::ThrowItem);
    _playerHandler.OnPlayerCaught.Subscribe(this, &InventorySystem::UnselectSlot);

    // No slots exist yet at this point, so a component that queries the inventory inside its
    // Construct finds nothing.
    for (const auto& component : _dependencyComponents)
        component->Construct(*this);

    _inventoryObjectFactory.OnInventoryComponentCreated.Subscribe(this, &InventorySystem::InventoryComponentCreated);
    _inventoryObjectFactory.OnAddInventoryComponent.Subscribe(this, &InventorySystem::AddObject);

    for (int count = 0; count < InventorySlotsCount; ++count)
        AddSlot();
    _view.OnAddNewSlot().Subscribe(this, &InventorySystem::RewardedAddSlot);
}

void InventorySystem::AddObject(InventoryComponent& component)
{
    // FreeSlot may first drop another item, so OnItemRemoved for that one can precede OnItemAdded
    // for this one.
    FreeSlot().AddItem(component);
    OnItemAdded(component);
    _sfxService.PlaySfx(CodeBase::Configs::SfxType::TakeObject);
}

bool InventorySystem::TryDeleteObject(const InventoryComponent* component)
{
    const auto slot = std::ranges::find(_slots, component, &InventorySlot::Component);
    // An empty slot's component is null, so a null argument would match the first empty slot; the
    // check on component stops that before the slot is dereferenced.
    if (!component || slot == _slots.end()) {
        Utility::Log::Default.W("item slot not found");
        return false;
    }
    // Raised before DeleteItem, which clears the slot's component. A listener that calls
    // CountItems here still counts the item: with two of a kind it gets 2, not 1.
    OnItemRemoved(*slot->Component());
    slot->DeleteItem();
    return true;
}

InventoryComponent* InventorySystem::GetItem(int itemConfigID) const
{
    // With several items of the same id, the one in the earliest slot is returned.
    const auto slot = std::ranges::find_if(_slots, [&](const auto& each) { return Holds(each, itemConfigID); });
    return slot == _slots.end() ? nullptr : slot->Component();
}

int InventorySystem::CountItems(int itemConfigID) const
{
    return static_cast<int>(std::ranges::count_if(_slots, [&](const auto& each) { return Holds(each, itemConfigID); }));
}

void InventorySystem::InventoryComponentCreated(InventoryComponent& component)
{
    // From here on, interacting with the created item is what picks it up.
    component.OnInteracted.Subscribe(this, &InventorySystem::AddObject);
}

void InventorySystem::AddSlot()
{
    InventorySlot& slot = _slots.emplace_back();
    slot.OnSelected.Subscribe(this, &InventorySystem::SlotSelected);
    // The view calls back into slot.Construct, which gives the slot its square; until then the
    // slot cannot take an item.
    _view.AddSlot(slot);
}

void InventorySystem::RewardedAddSlot()
{
    // The flag is set when the reward arrives, not when the ad is requested, so this can be called
    // again in between.
    if (!_slotAdded)
        _adController.ShowRewarded({this, &InventorySystem::RewardedCallback});
}

void InventorySystem::RewardedCallback()
{
    // Setting and testing the flag in one step means that a second reward adds nothing: two
    // callbacks still leave seven slots, not eight.
    if (std::exchange(_slotAdded, true))
        return;
    _view.HideAddSlotBtn();
    AddSlot();
}

InventorySlot* InventorySystem::SelectedSlot()
{
    const auto slot = std::ranges::find_if(_slots, &InventorySlot::IsSelected);
    return slot == _slots.end() ? nullptr : &*slot;
}

void InventorySystem::SelectSlot(int key)
{
    // Keys count from 1, so key 3 selects _slots[2]. Key 7 asks for the ad until the extra slot
    // exists, and from then on selects _slots[6] like any other.
    if (key == ExtraSlotKey && !_slotAdded)
        RewardedAddSlot();
    else
        SlotSelected(_slots.at(static_cast<std::size_t>(key - 1)));
}

void InventorySystem::SlotSelected(InventorySlot& slot)
{
    // Read before UnselectSlot clears it. Choosing the selected slot again therefore only
    // unselects it, and choosing an empty one by key leaves nothing selected.
    const bool wasSelected = slot.IsSelected();
    UnselectSlot();
    if (wasSelected || slot.IsEmpty())
        return;
    slot.Select();
    _hudProxy.MessageView().ShowMessage(slot.Component()->ItemName(), NameSeconds);
}

void InventorySystem::UnselectSlot()
{
    if (InventorySlot* selected = SelectedSlot())
        selected->Unselect();
}

InventorySlot& InventorySystem::FreeSlot()
{
    // An empty slot costs nothing; only a full row makes an item give way.
    if (const auto empty = std::ranges::find_if(_slots, &InventorySlot::IsEmpty); empty != _slots.end())
        return *empty;

    // The selected item gives way, or the first slot's if none is selected. front() needs at least
    // one slot, so nothing may be added before Construct has made them.
    InventorySlot* selected = SelectedSlot();
    InventorySlot& slot = selected ? *selected : _slots.front();
    const Engine::SceneObject& eye = _playerHandler.PlayerCharacter().CameraLook();
    // The old item lands half a unit ahead of the camera: an eye at (0, 2, 0) looking along (0, 0,
    // 1) puts it at (0, 2, 0.5). Drop also empties and unselects the slot, so it is ready for the
    // new item.
    Drop(slot, eye.Position() + eye.Forward() * DropDistance);
    return slot;
}

void InventorySystem::ThrowItem()
{
    // Not during an activity: an item let go inside a hiding place could never be reached again.
    if (InventorySlot* selected = SelectedSlot(); selected && _view.IsShown())
        Drop(*selected, _playerHandler.PlayerCharacter().CameraLook().Position());
}

// The slot must hold an item, since its component is dereferenced; both callers make sure of that.
void InventorySystem::Drop(InventorySlot& slot, Engine::Vec3 position)
{
    OnItemRemoved(*slot.Component());
    slot.DropItem(position);
}

} // namespace CodeBase::Inventory
