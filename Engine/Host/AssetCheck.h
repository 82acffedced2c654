#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Loads every asset and builds every scene and template. Returns the faults, each naming file, object and field.
std::vector<std::string> CheckAssets();

} // namespace Engine
