#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Loads every asset and builds every scene and template. Returns the faults, each naming file, object and field.
std::vector<std::string> CheckAssets();

/// A field that names a faulty asset repeats that asset's fault after its own place. The fault is listed where it is,
/// so each such echo is left out.
std::vector<std::string> WithoutEchoes(std::vector<std::string> faults);

} // namespace Engine
