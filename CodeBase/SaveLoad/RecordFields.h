#pragma once

#include "Engine/Core/Value.h"

namespace CodeBase::SaveLoad {

/// The public fields of a saved record, in the order in which they are stored.
class RecordFields {
public:
    struct Field {
        const char* name;
        std::variant<bool*, int*, float*, std::string*, std::vector<int>*> member;
    };

    template <class T>
    RecordFields& Add(const char* name, T& member)
    {
        _fields.push_back({name, &member});
        return *this;
    }

    const std::vector<Field>& All() const { return _fields; }

private:
    std::vector<Field> _fields;
};

} // namespace CodeBase::SaveLoad
