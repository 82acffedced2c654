#pragma once

#include "CodeBase/HideAndSeek/HideAndSeekComponent.h"
#include "Engine/Physics/ITriggerListener.h"

namespace CodeBase::HideAndSeek {

/// A trigger volume that hides the player who stands in it with all of its doors closed.
class ManualHideComponent : public HideAndSeekComponent, public Engine::ITriggerListener {
public:
    Engine::Task<> OnProcessHiding() override { co_return; }
    Engine::Task<> OnComeOut() override { co_return; }

private:
    void OnCreate() override {}
    void OnOverlapEachStep(Engine::Collider& other) override;
    void OnOverlapEnd(Engine::Collider& other) override;
};

} // namespace CodeBase::HideAndSeek
