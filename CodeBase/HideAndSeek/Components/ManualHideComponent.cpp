/*
 * Works out the hidden state afresh on each step of the player's overlap: one open door ends it,
 * and so does leaving. Without any doors, standing inside is enough.
 */
#include "CodeBase/HideAndSeek/Components/ManualHideComponent.h"

#include "Engine/Physics/Collider.h"

#include <algorithm>

namespace CodeBase::HideAndSeek {

void ManualHideComponent::OnOverlapEachStep(Engine::Collider& other)
{
    if (other.HasTag("Player"))
        _isPlayerHidden = std::ranges::none_of(TweenComponents(), [](const auto& door) { return door->IsOpen(); });
}

void ManualHideComponent::OnOverlapEnd(Engine::Collider& other)
{
    if (other.HasTag("Player"))
        _isPlayerHidden = false;
}

} // namespace CodeBase::HideAndSeek
