#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name without its namespace. `TypeName(typeid(object))` names the most derived class.
std::string TypeName(const std::type_info& type);

} // namespace Engine
