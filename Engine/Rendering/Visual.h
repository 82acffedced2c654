#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class SolidGrid;
struct PlacedModel;

/// Base of the components that put models in front of the cameras. Without a window none of it is ever asked for.
class Visual : public Component {
public:
    /// What it shows now; valid until it is asked again.
    virtual std::span<const PlacedModel> Models() = 0;
    virtual bool CastsShadow() const { return false; }
    /// Marks where it stops light.
    virtual void AddTo(SolidGrid&) const {}

protected:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

} // namespace Engine
