/*
 * Switches on the piece of the picture with the given index; an index outside the list, such as
 * -1, changes nothing.
 */
#include "CodeBase/Halloween/PuzzleView.h"

namespace CodeBase::Halloween {

void PuzzleView::SetPart(int partIndex)
{
    if (HasPart(partIndex))
        parts[static_cast<std::size_t>(partIndex)]->SetActive(true);
}

void PuzzleView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("parts", parts);
}

} // namespace CodeBase::Halloween
