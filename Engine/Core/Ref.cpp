/*
 * Throws the error for following an empty `Ref`.
 */
#include "Engine/Core/Ref.h"

#include <stdexcept>

namespace Engine {

void ThrowEmptyRef()
{
    throw std::logic_error("followed a reference that is empty or whose target was destroyed");
}

} // namespace Engine
