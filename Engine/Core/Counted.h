#pragma once

#include <cstddef>

namespace Engine {

/// Counts the live instances of T, so that long runs can show that nothing piles up.
template <class T>
class Counted {
public:
    static std::size_t LiveCount() { return s_live; }

protected:
    Counted() { ++s_live; }
    Counted(const Counted&) : Counted() {}
    Counted& operator=(const Counted&) = default;
    ~Counted() { --s_live; }

private:
    static inline std::size_t s_live = 0;
};

} // namespace Engine
