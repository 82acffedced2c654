#pragma once

#include "Engine/Rendering/OcclusionBuffer.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

struct PlacedModel;

/// Picks the models that are worth drawing, and puts them in the cheapest order.
class Culler {
public:
    struct Candidate {
        const PlacedModel* placed;
        int layer;
        bool castsShadow;
    };

    /// Those in view, large enough to see and not behind a wall; near ones first. Valid until the next call.
    std::span<const PlacedModel* const> Visible(std::span<const Candidate> candidates, LayerMask layers,
                                                const Mat4& worldToClip, Vec3 eye);
    /// Those whose shadow may fall in the sun's map. Valid until the next call.
    std::span<const PlacedModel* const> Casters(std::span<const Candidate> candidates, LayerMask layers,
                                                const Mat4& worldToSun, Vec3 eye);

private:
    struct Entry {
        const PlacedModel* placed;
        float distance;
        float radius;
    };

    OcclusionBuffer _occlusion;
    std::vector<Entry> _inView;
    std::vector<const PlacedModel*> _visible;
    std::vector<const PlacedModel*> _casters;
};

} // namespace Engine
