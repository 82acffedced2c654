#pragma once

#include "Engine/Assets/Fields.h"

namespace CodeBase::QuestsFlow::Data {

/// Names the string table that holds the quest graph's hints.
class QuestHints {
public:
    void Describe(Engine::Fields& fields) { fields.Required("table", table); }
    const std::string& Table() const { return table; }

private:
    std::string table;
};

} // namespace CodeBase::QuestsFlow::Data
