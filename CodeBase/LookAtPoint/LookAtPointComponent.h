#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "Engine/Scene/DesignerEvent.h"

namespace Engine {
class VirtualCamera;
}

namespace CodeBase::LookAtPoint {

/// A spot, such as a keyhole, from which the player looks through a fixed camera.
class LookAtPointComponent : public Engine::Component {
public:
    /// The point has been used. Whoever accepts that answers with `StartLooking`. The event hides the engine's start
    /// callback of the same name, which this component has no use for.
    Engine::Event<LookAtPointComponent&> OnStart;
    Engine::Event<LookAtPointComponent&> OnEnd;
    Engine::Event<> OnInterrupt;

    void StartLooking();
    void StopLooking();
    /// Lets data end the look.
    void Close() { OnInterrupt(); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::DesignerEvent onStart;
    Engine::DesignerEvent onEnd;
};

} // namespace CodeBase::LookAtPoint
