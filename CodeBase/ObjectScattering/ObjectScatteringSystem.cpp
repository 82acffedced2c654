/*
 * Gives each item that some place asks for a random spot. CalculateMap turns the rooms' places
 * into a list of items, the scarcest first, and Construct walks it through TryPlace, which draws a
 * room and then one of its places. An item that finds no spot is logged and left where it is, and
 * the rest go on.
 */
#include "CodeBase/ObjectScattering/ObjectScatteringSystem.h"

#include "CodeBase/Utility/Extensions/ListExtension.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace CodeBase::ObjectScattering {

void ObjectScatteringSystem::Construct()
{
    CalculateMap();
    for (const ObjectData& item : _map) {
        if (!TryPlace(item))
            Engine::Log::At(Engine::LogLevel::Exception, "failed to distribute the item {0}", item.Target->Name());
    }
}

void ObjectScatteringSystem::CalculateMap()
{
    for (const auto& room : _rooms) {
        for (const auto& place : room->Places()) {
            auto item = std::ranges::find(_map, &place->Target(), &ObjectData::Target);
            if (item == _map.end())
                item = _map.insert(item, {&place->Target(), 0, {}});
            item->Rooms.push_back(room.Get());
            ++item->PlacesCount;
        }
    }
    // Say one item fits only room R, which takes a single item, and another fits R or S. Placed
    // first, the second item could fill R and leave the other with nowhere to go.
    _map.sort([](const ObjectData& a, const ObjectData& b) { return a.PlacesCount < b.PlacesCount; });
}

bool ObjectScatteringSystem::TryPlace(const ObjectData& item)
{
    std::vector<Room*> candidates;
    // Repeats are kept: a room with two places for the item stands here twice, against once for a
    // room with one.
    std::ranges::copy_if(item.Rooms, std::back_inserter(candidates), &Room::CanPlace);
    if (candidates.empty())
        return false;
    Room& room = *Utility::ListExtension::RandomItem(candidates);

    Engine::RefList<ObjectScatteringPlace> openPlaces = room.Places();
    std::erase_if(openPlaces,
                  [&](const auto& place) { return place->IsOccupied() || &place->Target() != item.Target; });
    if (openPlaces.empty())
        return false;
    room.ActivatePlace(*Utility::ListExtension::RandomItem(openPlaces));
    return true;
}

} // namespace CodeBase::ObjectScattering
