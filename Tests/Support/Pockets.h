#pragma once

#include <string>

namespace Tests {

/// What the inventory bar shows, such as "Apple [Bread] - - - -": the selected slot is in brackets.
std::string Pockets();

} // namespace Tests
