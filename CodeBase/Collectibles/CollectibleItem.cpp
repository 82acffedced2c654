/*
 * Declares the settings of one collectible: an id, a picture, and two texts that are given as keys
 * of a shared string table.
 */
#include "CodeBase/Collectibles/CollectibleItem.h"

#include "CodeBase/Utility/RuntimeConstants.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Rendering/Texture.h"

namespace CodeBase::Collectibles {

void CollectibleItem::Describe(Engine::Fields& fields)
{
    using Utility::RuntimeConstants::LocalizationTable::Collectibles;
    fields.Required("id", id).About("the number by which pickups name it in `itemID`; one to each item");
    // The table is named along with the field, because the value is a key and means nothing
    // outside that table. The description below works the same way.
    Engine::RequiredEntry(fields, "name", name, Collectibles)
        .About("not the text but the key of its entry in the string table that the detail panel's texts use, "
               "`Strings/Collectibles.json`");
    Engine::RequiredEntry(fields, "description", description, Collectibles)
        .About("likewise a key of an entry in `Strings/Collectibles.json`");
    fields.Required("sprite", sprite)
        .About("its tile once it is found; until then the tile shows the screen's locked picture");
}

} // namespace CodeBase::Collectibles
