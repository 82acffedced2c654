#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"

namespace Engine {
class VirtualCamera;
}

namespace CodeBase::Player {
class IPlayerStateHandler;
}

namespace CodeBase::Parkour {

/// A place to vault. The player is on the far side at once, while a camera on a track carries the view over.
class ParkourComponent : public Engine::Component {
public:
    void Construct(Player::IPlayerStateHandler& playerStateHandler);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDrawDebug() override;

    void Interact();
    bool VaultsFromTheFront() const;
    Engine::Task<> DoParkour(Engine::Quat from, Engine::Quat to, bool forward, Engine::CancellationToken token);

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    Engine::Ref<Engine::VirtualCamera> vCamera;
    /// The spot on the side that this object faces, and the one behind it.
    Engine::Ref<Engine::SceneObject> pointForward;
    Engine::Ref<Engine::SceneObject> pointBackward;
    float parkourTime = 0.4f;
    bool isOneSide = false;
    bool reverseDollyCart = false;
    Engine::Ref<Player::IPlayerStateHandler> _playerStateHandler;
    Engine::CancellationSource _move;
};

} // namespace CodeBase::Parkour
