#pragma once

#include "Engine/Assets/Fields.h"

namespace CodeBase::LockInteractive {

/// Where on a chart one digit of a code is found.
struct CodeHint {
    int row = 0;
    int column = 0;

    void Describe(Engine::Fields& fields) { fields.Required("row", row).Required("column", column); }
};

/// One code that a lock may choose, first dial first, with the hint that gives it away.
struct Code {
    std::vector<int> combination;
    std::vector<CodeHint> codeHints;

    void Describe(Engine::Fields& fields)
    {
        fields.Required("combination", combination).Optional("codeHints", codeHints);
    }
};

} // namespace CodeBase::LockInteractive
