/*
 * Reads the list of linked games from data and checks each address on the way in. The list may be
 * left out.
 */
#include "CodeBase/OtherGames/OtherGamesDatabase.h"

#include "Engine/Platform/Links.h"
#include "Engine/Rendering/Texture.h"

namespace CodeBase::OtherGames {

void OtherGame::Describe(Engine::Fields& fields)
{
    fields.Required("tittle", tittle)
        .Required("url", url)
        .Required("icon", icon)
        .Rule("url", "must be a web address", [this] { return Engine::Links::IsWebAddress(url); });
}

void OtherGamesDatabase::Describe(Engine::Fields& fields)
{
    fields.Optional("otherGames", otherGames);
}

} // namespace CodeBase::OtherGames
