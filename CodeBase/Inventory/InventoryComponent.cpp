#include "CodeBase/Inventory/InventoryComponent.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Inventory/Configs/InventoryObjectConfig.h"
#include "Engine/Physics/RigidBody.h"

namespace CodeBase::Inventory {
namespace {

constexpr float SettleSeconds = 0.1f;

}

std::string InventoryComponent::ItemName() const
{
    return _config ? _config->ItemKey().Text() : Object().Name();
}

void InventoryComponent::Take()
{
    interactiveObject->SetIsActive(false);
    Object().SetActive(false);
    OnTaken(*this);
}

Engine::Task<> InventoryComponent::Drop(Engine::Vec3 position)
{
    // It leaves whatever it lay on or in, such as the spot it was scattered to, whose words a hint would otherwise
    // give for it.
    Object().SetParent(nullptr);
    Object().SetPosition(position);
    Object().SetActive(true);
    if (!Object().Get<Engine::RigidBody>())
        Object().Add<Engine::RigidBody>();

    co_await Engine::Seconds(SettleSeconds);
    interactiveObject->SetIsActive(true);
    OnDropped(*this);
}

void InventoryComponent::SetInSocket()
{
    Object().SetActive(true);
    interactiveObject->SetIsActive(true);
}

void InventoryComponent::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling).Required("configID", configID);
}

void InventoryComponent::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &InventoryComponent::Interact);
}

} // namespace CodeBase::Inventory
