/*
 * Finds a class's comment by binary search over the sorted entries.
 */
#include "Engine/Host/ClassPurposes.h"

#include <algorithm>

namespace Engine {

std::string_view ClassPurposes::Of(std::string_view qualifiedName) const
{
    const auto found = std::ranges::lower_bound(_entries, qualifiedName, {}, &Entry::first);
    // The search may stop at the next greater name, so equality is checked.
    return found != _entries.end() && found->first == qualifiedName ? found->second : "";
}

} // namespace Engine
