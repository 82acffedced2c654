#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

class Animator;
class TypeCatalog;

/// Advances the animators that have something to do; one at rest costs nothing until it is woken.
class AnimationSystem : public Ambient<AnimationSystem> {
public:
    void Update();
    std::size_t AwakeCount() const { return _animators.size(); }

private:
    friend class Animator;

    void Add(Animator& animator);

    std::vector<Ref<Animator>> _animators;
};

void RegisterAnimationTypes(TypeCatalog& catalog);

} // namespace Engine
