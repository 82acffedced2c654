#include "Engine/Animation/AnimationSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/TypeCatalog.h"

namespace Engine {

void AnimationSystem::Update()
{
    // By index, because a clip can switch on an object with an animator of its own.
    for (std::size_t index = 0; index < _animators.size(); ++index) {
        if (Animator* animator = _animators[index].Get(); animator && animator->IsRunning())
            animator->Advance();
    }
    std::erase_if(_animators, [](const Ref<Animator>& animator) {
        if (!animator)
            return true;
        animator->_isListed = animator->_isAwake && animator->IsRunning();
        return !animator->_isListed;
    });
}

void AnimationSystem::Add(Animator& animator)
{
    _animators.emplace_back(animator);
}

void RegisterAnimationTypes(TypeCatalog& catalog)
{
    catalog.Add<AnimationClip, AnimationStates, Animator>();
}

} // namespace Engine
