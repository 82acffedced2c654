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
    fields.Required("row", row).Required("column", column);
}

void LockHint::SetHints(const Code& code)
{
    for (std::size_t index = 0; index < std::min(code.codeHints.size(), hints.size()); ++index)
        hints[index].SetHint(code.codeHints[index].row, code.codeHints[index].column);
}

void LockHint::Describe(Engine::Fields& fields)
{
    fields.Optional("hints", hints);
}

} // namespace CodeBase::LockInteractive
