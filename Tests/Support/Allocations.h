#pragma once

#include <cstddef>

namespace Tests {

/// How often this thread has used `new` so far.
std::size_t AllocationCount();

} // namespace Tests
