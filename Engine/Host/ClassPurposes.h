#pragma once

#include <string_view>

namespace Engine {

/// The doc comment of a class in the source, such as "Engine::AudioSource"; empty for one without.
std::string_view ClassPurpose(std::string_view qualifiedName);

} // namespace Engine
