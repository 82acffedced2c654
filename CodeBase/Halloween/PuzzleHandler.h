#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Halloween {

class HalloweenView;
class PuzzlePart;
class PuzzlePlace;

/// Spreads the pieces of a picture over random places, and opens the way to an ending once all are found.
class PuzzleHandler : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    bool HasPlaceForEachPart() const;
    bool HasPieceForEachPart() const;
    void PuzzlePartCollected(PuzzlePart& part);
    void ActivateHalloweenEnding() { endingCollider->SetActive(true); }

    std::vector<Engine::Ref<PuzzlePart>> puzzleParts;
    std::vector<Engine::Ref<PuzzlePlace>> places;
    Engine::Ref<Engine::SceneObject> endingCollider;
    Engine::Ref<HalloweenView> halloweenView;
    int _counter = 0;
    int _maxCount = 0;
};

} // namespace CodeBase::Halloween
