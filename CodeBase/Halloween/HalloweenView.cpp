/*
 * Fills in one piece, then pops up with the raised count: the first piece of five gives 1 and 5.
 */
#include "CodeBase/Halloween/HalloweenView.h"

namespace CodeBase::Halloween {

void HalloweenView::AddNewPart(int partIndex, int maxCount)
{
    puzzleView->SetPart(partIndex);
    PopUp(++_currentParts, maxCount);
}

void HalloweenView::Describe(Engine::Fields& fields)
{
    CounterPanel::Describe(fields);
    fields.Required("puzzleView", puzzleView);
}

} // namespace CodeBase::Halloween
