#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::ObjectScattering {

/// A spot where one particular item may be put.
class ObjectScatteringPlace : public Engine::Component {
public:
    Engine::SceneObject& Target() const;
    bool IsOccupied() const { return _isOccupied; }
    /// Moves the item here.
    void Activate();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDrawDebug() override;

    Engine::Ref<Interactive::InteractiveObject> target;
    bool _isOccupied = false;
};

} // namespace CodeBase::ObjectScattering
