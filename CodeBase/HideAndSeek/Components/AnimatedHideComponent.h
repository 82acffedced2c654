#pragma once

#include "CodeBase/HideAndSeek/HideAndSeekComponent.h"

namespace Engine {
class VirtualCamera;
}

namespace CodeBase::HideAndSeek {

/// A wardrobe or the like: its doors open, the view travels in on a track, and the doors close behind it.
class AnimatedHideComponent : public HideAndSeekComponent {
public:
    Engine::Task<> OnProcessHiding() override;
    Engine::Task<> OnComeOut() override;
    void Abandon() override;

private:
    enum class Direction { In, Out };

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    Engine::Routine Animate(Engine::Quat from, Engine::Quat to, Direction direction);
    void SetDoorsOpen(bool open);
    void MoveDoor(Tweens::TweenComponent& door) const;

    Engine::Ref<Engine::VirtualCamera> vCamera;
    Engine::Ref<Engine::SceneObject> hidePos;
    Engine::Ref<Engine::SceneObject> exitPos;
    float animTime = 1;
    bool _doorsOpen = false;
};

} // namespace CodeBase::HideAndSeek
