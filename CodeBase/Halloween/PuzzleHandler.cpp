#include "CodeBase/Halloween/PuzzleHandler.h"

#include "CodeBase/Halloween/HalloweenView.h"
#include "CodeBase/Halloween/PuzzlePart.h"
#include "CodeBase/Halloween/PuzzlePlace.h"
#include "CodeBase/Utility/Extensions/ListExtension.h"

#include <algorithm>

namespace CodeBase::Halloween {
namespace {

constexpr char EndingCall[] = "ActivateHalloweenEnding";
constexpr float EndingDelay = 1.5f;

} // namespace

void PuzzleHandler::Describe(Engine::Fields& fields)
{
    fields.Optional("puzzleParts", puzzleParts, Engine::AllInScene)
        .Optional("places", places, Engine::AllInScene)
        .Required("endingCollider", endingCollider)
        .Required("halloweenView", halloweenView)
        .Callable(EndingCall, this, &PuzzleHandler::ActivateHalloweenEnding)
        .Rule("places", "are fewer than the parts", [this] { return places.size() >= puzzleParts.size(); })
        .Rule("puzzleParts", "a partIndex names no piece of the picture", [this] {
            return std::ranges::all_of(puzzleParts,
                                       [this](const auto& part) { return halloweenView->HasPart(part->PartIndex()); });
        });
}

void PuzzleHandler::OnCreate()
{
    Utility::ListExtension::Shuffle(places);
    _maxCount = static_cast<int>(puzzleParts.size());
    for (std::size_t index = 0; index < puzzleParts.size(); ++index) {
        // A part for which no place is left stays where the scene put it.
        if (index < places.size())
            places[index]->SetPuzzlePart(*puzzleParts[index]);
        puzzleParts[index]->OnClick.Subscribe(this, &PuzzleHandler::PuzzlePartCollected);
    }
}

void PuzzleHandler::PuzzlePartCollected(PuzzlePart& part)
{
    ++_counter;
    halloweenView->AddNewPart(part.PartIndex(), _maxCount);
    part.Object().SetActive(false);
    if (_counter >= _maxCount)
        CallLater(EndingCall, EndingDelay);
}

} // namespace CodeBase::Halloween
