#pragma once

#include "CodeBase/Inventory/ItemId.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::Inventory {

/// Gives the player a new item the first time its object is used.
class AddInventoryObject : public Engine::Component {
public:
    /// With the config id of the item to make.
    Engine::Event<int> OnCreateInventoryObject;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Interacted();

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    ItemId addedObjectID;
    bool _added = false;
};

} // namespace CodeBase::Inventory
