#pragma once

#include "Engine/Physics/Solid.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

/// The solids near a character or a falling body, and the ways to move among them without ever crossing one.
class Surroundings {
public:
    /// How far a mover stays from every surface.
    static constexpr float Skin = 0.01f;

    struct Bump : Impact {
        const Solid* solid = nullptr;
    };

    /// Collects what the shape can meet within `reach`, which the coming moves must not exceed.
    template <class Ignores>
    void Gather(const Convex& shape, float reach, LayerMask layers, const Ignores& ignores)
    {
        FindAround(shape, reach, layers);
        std::erase_if(_solids, [&](const Solid* solid) { return ignores(solid->Owner()); });
    }

    /// Moves the shape until it bumps into something.
    std::optional<Bump> Advance(Convex& shape, Vec3 motion) const;

    /// Moves the shape, gliding along what it bumps into. `surfaceOf` gives the normal to glide along, or nothing to
    /// stop there.
    template <class SurfaceOf>
    void Slide(Convex& shape, Vec3 motion, const SurfaceOf& surfaceOf) const
    {
        const Vec3 wish = motion;
        std::optional<Vec3> previous;
        for (int glide = 0; glide < MaxGlides && glm::dot(motion, wish) > 0; ++glide) {
            const auto bump = Advance(shape, motion);
            const std::optional<Vec3> surface = bump ? surfaceOf(*bump) : std::nullopt;
            if (!surface)
                return;
            motion = Deflect(motion * (1 - bump->fraction), *surface, previous);
            previous = surface;
        }
    }

    /// Pushes the shape out of what has moved into it, as far as the other solids let it go. False if nothing had.
    bool PushOut(Convex& shape) const;
    /// Leaves out of the coming moves what stands beside the shape and is still inside it after `PushOut`: something
    /// such as a door has pushed it where there is no room to get out of the way, and the way out leads through it.
    /// False if there is no such thing.
    bool LetThrough(const Convex& shape);

    /// Whether the touched solid, seen from above, is no steeper there than a normal of height `leastNormalY`.
    /// On the edge of a step, the contact's own normal says nothing about that.
    static bool HasLevelTop(const Bump& bump, float leastNormalY);

private:
    static constexpr int MaxGlides = 4;

    void FindAround(const Convex& shape, float reach, LayerMask layers);
    static Vec3 Deflect(Vec3 motion, Vec3 surface, const std::optional<Vec3>& previous);

    std::vector<const Solid*> _solids;
};

} // namespace Engine
