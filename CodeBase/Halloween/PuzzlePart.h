#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::Halloween {

/// One piece of the picture, lying somewhere in the level.
class PuzzlePart : public Engine::Component {
public:
    Engine::Event<PuzzlePart&> OnClick;

    int PartIndex() const { return partIndex; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Interacted() { OnClick(*this); }

    int partIndex = 0;
    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
};

} // namespace CodeBase::Halloween
