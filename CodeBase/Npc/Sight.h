#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Layers.h"

namespace CodeBase::Npc {

/// Whether a ray from `eye` through `target` meets the player before anything else on these layers.
bool RayReachesPlayer(Engine::Vec3 eye, Engine::Vec3 target, float range, Engine::LayerMask mask);

} // namespace CodeBase::Npc
