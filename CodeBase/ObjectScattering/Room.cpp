/*
 * Limits how many items its places may take. CanPlace has to be asked before ActivatePlace, which
 * counts the item without checking the limit. With maxItems at 0 the room takes nothing.
 */
#include "CodeBase/ObjectScattering/Room.h"

#include <algorithm>

namespace CodeBase::ObjectScattering {

bool Room::CanPlace() const
{
    return _currentPlacedItems < maxItems &&
           std::ranges::any_of(places, [](const auto& place) { return !place->IsOccupied(); });
}

void Room::ActivatePlace(ObjectScatteringPlace& place)
{
    place.Activate();
    ++_currentPlacedItems;
}

void Room::Describe(Engine::Fields& fields)
{
    // Places not named in the data are collected from the children.
    fields.Optional("places", places, [this] { Object().CollectInChildren(places); }).Required("maxItems", maxItems);
}

} // namespace CodeBase::ObjectScattering
