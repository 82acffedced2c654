/*
 * Takes the language from the first locale variable that is not empty, cut at the first separator:
 * de_AT.UTF-8 gives de.
 */
#include "Engine/Platform/Device.h"

#include <cstdlib>

namespace Engine {

std::string Device::SystemLanguage()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string locale = value;
            return locale.substr(0, locale.find_first_of("_.:@"));
        }
    }
    return {};
}

} // namespace Engine
