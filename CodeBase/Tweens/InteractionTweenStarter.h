#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Tweens/TweenComponent.h"

namespace CodeBase::Tweens {

/// Toggles its tweens whenever an object is used.
class InteractionTweenStarter : public Engine::Component {
public:
    void Interact();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    std::vector<Engine::Ref<TweenComponent>> tweenComponents;
};

} // namespace CodeBase::Tweens
