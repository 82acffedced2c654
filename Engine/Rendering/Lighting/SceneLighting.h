#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Lighting/LightGrid.h"

#include <optional>

namespace Engine {

class Environment;
struct Scenery;

/// Keeps a light grid in step with the scene's environment and lamps.
class SceneLighting {
public:
    LightGrid& Update(const Scenery& scenery, const Look& look);
    /// A grid in which nothing stops light and no lamp burns.
    static SolidGrid OpenAir();

private:
    void BuildAroundWalls(const Scenery& scenery, const Bounds& area);
    void BuildAroundLamps();

    std::optional<LightGrid> _grid;
    std::vector<Lamp> _lamps;
    /// The environment whose walls the grid holds, if it holds any.
    Ref<Environment> _walledFor;
    /// What a grid without walls covers.
    std::optional<Bounds> _openArea;
};

} // namespace Engine
