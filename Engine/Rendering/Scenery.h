#pragma once

#include "Engine/Rendering/ModelCache.h"
#include "Engine/Rendering/Roster.h"

namespace Engine {

class Camera;
class Environment;
class Light;
class PostVolume;
class Visual;
struct Look;

/// Everything in the world that has a part in the picture. Components enter and leave it themselves.
struct Scenery {
    Roster<Camera> cameras;
    Roster<Visual> visuals;
    Roster<Light> lights;
    Roster<Environment> environments;
    Roster<PostVolume> volumes;
    ModelCache models;

    /// The one enabled last; null if there is none.
    Environment* CurrentEnvironment() const { return environments.All().empty() ? nullptr : environments.All().back(); }
    /// The environment's, with the volumes laid over it.
    Look CurrentLook() const;
};

} // namespace Engine
