#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::Tweens {
class TweenComponent;
}

namespace CodeBase::NpcBehaviour::Components {

/// A door that the player and the NPCs both open. While it moves, it ignores both.
class DoorComponent : public Engine::Component {
public:
    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }
    /// After the delay, and once no NPC is in its way.
    Engine::Task<> CloseDelayed(float delay);
    void Interact() { SetOpen(!_isOpen); }
    bool Opened() const { return _isOpen; }
    bool IsMoving() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void SetOpen(bool isOpen);
    bool IsNpcInTheWay() const;

    Engine::Ref<Tweens::TweenComponent> doorTween;
    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    Engine::AssetPtr<Engine::AudioClip> open;
    Engine::AssetPtr<Engine::AudioClip> close;
    Engine::Ref<Engine::AudioSource> audioSource;
    bool _isOpen = false;
};

} // namespace CodeBase::NpcBehaviour::Components
