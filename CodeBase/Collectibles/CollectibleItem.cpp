#include "CodeBase/Collectibles/CollectibleItem.h"

#include "CodeBase/Utility/RuntimeConstants.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Rendering/Texture.h"

namespace CodeBase::Collectibles {

void CollectibleItem::Describe(Engine::Fields& fields)
{
    using Utility::RuntimeConstants::LocalizationTable::Collectibles;
    fields.Required("id", id);
    Engine::RequiredEntry(fields, "name", name, Collectibles);
    Engine::RequiredEntry(fields, "description", description, Collectibles);
    fields.Required("sprite", sprite);
}

} // namespace CodeBase::Collectibles
