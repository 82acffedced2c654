/*
 * Keeps the list of directors that `Director`, as a friend, adds to and `Update` walks and prunes.
 */
#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

class Director;
class TypeCatalog;

/// Advances the directors that are playing.
class TimelineSystem : public Ambient<TimelineSystem> {
public:
    void Update();

private:
    friend class Director;

    void Add(Director& director);

    // Entries can be null by the time `Update` reads them.
    std::vector<Ref<Director>> _directors;
};

void RegisterTimelineTypes(TypeCatalog& catalog);

} // namespace Engine
