#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Winter {

class WinterView;

/// A counter that data raises. It opens the way to an ending when it reaches its total.
class WinterHandler : public Engine::Component {
public:
    void IncrementCounter();

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> endingCollider;
    Engine::Ref<WinterView> winterView;
    int partCount = 3;
    int _counter = 0;
};

} // namespace CodeBase::Winter
