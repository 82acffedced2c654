/*
 * Counts calls from data, shows each new count and switches on the ending collider once the total
 * is reached.
 */
#include "CodeBase/Winter/WinterHandler.h"

#include "CodeBase/Winter/WinterView.h"
#include "Engine/Core/Log.h"

namespace CodeBase::Winter {
namespace {

constexpr int MostParts = 1000;

} // namespace

void WinterHandler::IncrementCounter()
{
    ++_counter;
    Engine::Log::Information("{}", _counter);
    winterView->ShowCounter(partCount, _counter);
    // With the default of 3, the third call opens the ending. Later calls still count and show,
    // and activate it again.
    if (_counter >= partCount)
        endingCollider->SetActive(true);
}

void WinterHandler::Describe(Engine::Fields& fields)
{
    fields.Required("endingCollider", endingCollider)
        .Required("winterView", winterView)
        .Ranged("partCount", partCount, 1, MostParts)
        .Callable("IncrementCounter", this, &WinterHandler::IncrementCounter);
}

} // namespace CodeBase::Winter
