#pragma once

#include "Engine/Core/Lifetime.h"

#include <algorithm>
#include <vector>

namespace CodeBase::Utility {

/// Who is keeping something in a state. Holding twice is holding once, and a hold ends with its holder.
class Holds {
public:
    void Add(const Engine::Owner& holder)
    {
        Remove(holder);
        _holders.push_back(holder.Life());
    }

    /// False if it was not holding.
    bool Remove(const Engine::Owner& holder) { return std::erase(_holders, holder.Life()) > 0; }
    bool Any() const { return std::ranges::any_of(_holders, &Engine::Lifetime::IsAlive); }

private:
    std::vector<Engine::Lifetime> _holders;
};

} // namespace CodeBase::Utility
