#pragma once

#include "Engine/Assets/Fields.h"

namespace CodeBase::LockInteractive {

/// Where on a chart one digit of a code is found.
struct CodeHint {
    int row = 0;
    int column = 0;

    void Describe(Engine::Fields& fields)
    {
        fields.Required("row", row)
            .About("the row of the chart in which the player finds this digit; the row label of the `lockHint` shows "
                   "this number")
            .Required("column", column)
            .About("its column of the chart, which the column label shows");
    }
};

/// One code that a lock may choose, first dial first, with the hint that gives it away.
struct Code {
    std::vector<int> combination;
    std::vector<CodeHint> codeHints;

    void Describe(Engine::Fields& fields)
    {
        fields.Required("combination", combination)
            .About("the digits, first dial first: each one a `value` of that dial's `LockPart`")
            .Optional("codeHints", codeHints)
            .About(
                "one for each digit, in order: the first goes onto the first of the `lockHint`'s `hints`, and so on. "
                "A row and a column say where the player finds the digit on a chart of the scene's own, such as "
                "the strongbox's note: the chart is drawn in data, and nothing checks that it agrees with the code");
    }
};

} // namespace CodeBase::LockInteractive
