/*
 * Reads the game's languages and refuses an empty list, since the first one is the fallback.
 */
#include "Engine/Localization/LocaleList.h"

namespace Engine {

void LocaleList::Describe(Fields& fields)
{
    fields.Required("locales", locales);
}

void LocaleList::OnLoaded()
{
    if (locales.empty())
        throw DataError("locales: must not be empty");
}

} // namespace Engine
