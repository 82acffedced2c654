/*
 * Multiplies its object's local rotation by a fixed turn on each update, at a rate taken from
 * data.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::SharedUI {

/// Spins its object.
class LoadingSpinnerView : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate() override;

    float rotationSpeed = 0;
};

} // namespace CodeBase::SharedUI
