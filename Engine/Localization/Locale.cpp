/*
 * Reads a locale's code and name, both of which are required.
 */
#include "Engine/Localization/Locale.h"

#include "Engine/Assets/Fields.h"

namespace Engine {

void Locale::Describe(Fields& fields)
{
    fields.Required("code", code).Required("name", name);
}

} // namespace Engine
