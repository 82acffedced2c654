#include "CodeBase/Collectibles/CollectibleItem.h"

#include "Engine/Rendering/Texture.h"

namespace CodeBase::Collectibles {

void CollectibleItem::Describe(Engine::Fields& fields)
{
    fields.Required("id", id).Required("name", name).Required("description", description).Required("sprite", sprite);
}

} // namespace CodeBase::Collectibles
