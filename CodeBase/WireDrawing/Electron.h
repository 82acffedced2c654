#pragma once

#include "Engine/Physics/ITriggerListener.h"
#include "Engine/Physics/RigidBody.h"

namespace CodeBase::WireDrawing {

/// The marker that runs along a drawn wire and reports what it touches.
class Electron : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Event<> OnCollided;

    void SetPosition(Engine::Vec3 position) { rb->MoveTo(position); }

private:
    void Describe(Engine::Fields& fields) override { fields.Required("rb", rb, Engine::Sibling); }
    void OnOverlapBegin(Engine::Collider&) override { OnCollided(); }

    Engine::Ref<Engine::RigidBody> rb;
};

} // namespace CodeBase::WireDrawing
