#pragma once

#include "CodeBase/Inventory/ItemId.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::Inventory {

namespace Configs {
class InventoryObjectConfig;
}

/// Something the player can pick up. While it is carried, its object is switched off.
class InventoryComponent : public Engine::Component {
public:
    Engine::Event<InventoryComponent&> OnTaken;
    /// Once the dropped item can be picked up again.
    Engine::Event<InventoryComponent&> OnDropped;
    Engine::Event<InventoryComponent&> OnInteracted;

    /// `config` is null for an id that no configuration has.
    void Construct(const Configs::InventoryObjectConfig* config) { _config = config; }
    int ConfigID() const { return configID; }
    /// In the current language.
    std::string ItemName() const;

    void Take();
    /// Lets it fall from `position`, loose in the world.
    virtual Engine::Task<> Drop(Engine::Vec3 position);
    /// Shows it where it is, ready to be picked up.
    virtual void SetInSocket();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Interact() { OnInteracted(*this); }

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    ItemId configID;
    const Configs::InventoryObjectConfig* _config = nullptr;
};

} // namespace CodeBase::Inventory
