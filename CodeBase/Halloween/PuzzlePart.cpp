/*
 * Turns an interaction with the sibling object into OnClick, passing the part itself so that one
 * listener can serve many parts.
 */
#include "CodeBase/Halloween/PuzzlePart.h"

#include "CodeBase/Interactive/InteractiveObject.h"

namespace CodeBase::Halloween {

void PuzzlePart::Describe(Engine::Fields& fields)
{
    fields.Required("partIndex", partIndex).Required("interactiveObject", interactiveObject, Engine::Sibling);
}

void PuzzlePart::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &PuzzlePart::Interacted);
}

} // namespace CodeBase::Halloween
