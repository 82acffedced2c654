#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// The running components of one kind, in the order in which they were enabled.
template <class T>
class Roster {
public:
    void Add(T* member) { _members.push_back(member); }

    /// Puts it after all whose `rank` is not higher.
    void Add(T* member, int (T::*rank)() const)
    {
        _members.insert(std::ranges::upper_bound(_members, (member->*rank)(), {}, rank), member);
    }

    void Remove(T* member)
    {
        if (const auto found = std::find(_members.rbegin(), _members.rend(), member); found != _members.rend())
            _members.erase(std::next(found).base());
    }

    const std::vector<T*>& All() const { return _members; }

private:
    std::vector<T*> _members;
};

} // namespace Engine
