#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerListeners.h"

namespace CodeBase::WireDrawing {

/// The socket on which the player presses to start drawing a wire.
class WireStart : public Engine::Component, public Engine::IPressListener {
public:
    Engine::Event<> OnStart;

private:
    void OnPointerDown(const Engine::PointerEvent&) override { OnStart(); }
};

} // namespace CodeBase::WireDrawing
