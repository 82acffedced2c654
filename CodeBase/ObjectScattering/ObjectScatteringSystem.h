#pragma once

#include "CodeBase/ObjectScattering/Room.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

#include <list>

namespace CodeBase::ObjectScattering {

/// Hides the items in other places each time the scene starts.
class ObjectScatteringSystem : public Engine::Owner, public Utility::IConstructed {
public:
    explicit ObjectScatteringSystem(const Engine::RefList<Room>& rooms) : _rooms(rooms) {}

    void Construct() override;

private:
    struct ObjectData {
        Engine::SceneObject* Target = nullptr;
        int PlacesCount = 0;
        /// A room is listed once for each place it has for the item, which weights the draw.
        std::vector<Room*> Rooms;
    };

    void CalculateMap();
    static bool TryPlace(const ObjectData& item);

    const Engine::RefList<Room>& _rooms;
    /// The items with the fewest places come first, and equals keep their order.
    std::list<ObjectData> _map;
};

} // namespace CodeBase::ObjectScattering
