#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tests {

/// The numbers that a text states, in figures or in English or German words ("3", "Six", "twice", "zweimal"), in
/// lower case and in order. The German article "ein" counts nothing, and is not one of them.
std::vector<std::string> CountsIn(std::string_view text);

} // namespace Tests
