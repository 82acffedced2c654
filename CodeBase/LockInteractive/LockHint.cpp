/*
 * Writes the row and column numbers of a code's digits into pairs of labels, matching digit and
 * pair by index.
 */
#include "CodeBase/LockInteractive/LockHint.h"

#include "Engine/UI/Text.h"

namespace CodeBase::LockInteractive {

void LockHint::Hint::SetHint(int rowHint, int columnHint) const
{
    row->SetText(std::to_string(rowHint));
    column->SetText(std::to_string(columnHint));
}

void LockHint::Hint::Describe(Engine::Fields& fields)
{
    fields.Required("row", row)
        .About("the label that shows the digit's row")
        .Required("column", column)
        .About("the label that shows its column");
}

void LockHint::SetHints(const Code& code)
{
    // The shorter list ends the loop. With four digits and three pairs, the fourth digit is not
    // shown; if either list is empty, nothing is written.
    for (std::size_t index = 0; index < std::min(code.codeHints.size(), hints.size()); ++index)
        hints[index].SetHint(code.codeHints[index].row, code.codeHints[index].column);
}

void LockHint::Describe(Engine::Fields& fields)
{
    fields.Optional("hints", hints)
        .About("one for each digit, in the code's order. Labels that the chosen code does not need keep their text");
}

} // namespace CodeBase::LockInteractive
