/*
 * Runs a puzzle from laying out its parts to its ending. On creation it checks the scene data,
 * shuffles the places, pairs them with the parts and listens for each part's click. A click raises
 * the counter, fills in the picture and takes the part out of the level; the last one schedules
 * the ending.
 */
#include "CodeBase/Halloween/PuzzleHandler.h"

#include "CodeBase/Halloween/HalloweenView.h"
#include "CodeBase/Halloween/PuzzlePart.h"
#include "CodeBase/Halloween/PuzzlePlace.h"
#include "CodeBase/Utility/Extensions/ListExtension.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace CodeBase::Halloween {
namespace {

// Describe registers the method under this name and CallLater asks for it by the same name, so
// both use the one constant.
constexpr char EndingCall[] = "ActivateHalloweenEnding";
constexpr float EndingDelay = 1.5f;
constexpr char PlacesProblem[] = "are fewer than the parts";
constexpr char PartsProblem[] = "a partIndex names no piece of the picture";

} // namespace

void PuzzleHandler::Describe(Engine::Fields& fields)
{
    fields.Optional("puzzleParts", puzzleParts, Engine::AllInScene)
        .Optional("places", places, Engine::AllInScene)
        .Required("endingCollider", endingCollider)
        .Required("halloweenView", halloweenView)
        .Callable(EndingCall, this, &PuzzleHandler::ActivateHalloweenEnding)
        .Rule("places", PlacesProblem, [this] { return HasPlaceForEachPart(); })
        .Rule("puzzleParts", PartsProblem, [this] { return HasPieceForEachPart(); });
}

bool PuzzleHandler::HasPlaceForEachPart() const
{
    return places.size() >= puzzleParts.size();
}

bool PuzzleHandler::HasPieceForEachPart() const
{
    return std::ranges::all_of(puzzleParts,
                               [this](const auto& part) { return halloweenView->HasPart(part->PartIndex()); });
}

void PuzzleHandler::OnCreate()
{
    // Faulty data is logged, and the puzzle goes on as well as it can.
    if (!HasPlaceForEachPart())
        Engine::Log::Error("{}: places: {}", Object().Path(), PlacesProblem);
    if (!HasPieceForEachPart())
        Engine::Log::Error("{}: puzzleParts: {}", Object().Path(), PartsProblem);

    // Shuffling comes before the pairing by index. With five places and three parts, the first
    // three shuffled places are used and two stay empty.
    Utility::ListExtension::Shuffle(places);
    _maxCount = static_cast<int>(puzzleParts.size());
    for (std::size_t index = 0; index < puzzleParts.size(); ++index) {
        // A part for which no place is left stays where the scene put it.
        if (index < places.size())
            places[index]->SetPuzzlePart(*puzzleParts[index]);
        // Not tied to the check above: a part without a place can still be collected and counts
        // towards the ending.
        puzzleParts[index]->OnClick.Subscribe(this, &PuzzleHandler::PuzzlePartCollected);
    }
}

void PuzzleHandler::PuzzlePartCollected(PuzzlePart& part)
{
    // Counts clicks, not distinct indices, so two parts that share a partIndex add two.
    ++_counter;
    halloweenView->AddNewPart(part.PartIndex(), _maxCount);
    part.Object().SetActive(false);
    if (_counter >= _maxCount)
        CallLater(EndingCall, EndingDelay);
}

} // namespace CodeBase::Halloween
