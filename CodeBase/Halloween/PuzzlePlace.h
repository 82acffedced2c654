#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Halloween {

class PuzzlePart;

/// A spot where a piece of the picture may lie.
class PuzzlePlace : public Engine::Component {
public:
    void SetPuzzlePart(PuzzlePart& part);

private:
    void Describe(Engine::Fields& fields) override;
    void OnDrawDebug() override;

    /// Only lends its shape to the outline.
    Engine::Ref<PuzzlePart> outlinedPart;
};

} // namespace CodeBase::Halloween
