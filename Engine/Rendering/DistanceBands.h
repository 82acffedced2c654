#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class SceneObject;

/// Tells, late in each frame, which spheres have come into another band of distance from an object. Distance counts
/// from a sphere's surface, and band 0 lies below the first limit. Each sphere is reported once to begin with.
class DistanceBands : public Owner {
public:
    struct Sphere {
        Vec3 centre;
        float radius;
    };

    struct Change {
        std::size_t index;
        int band;
    };

    /// `limits` ascend.
    DistanceBands(std::vector<float> limits, std::vector<Sphere> spheres, SceneObject& reference);
    DistanceBands(const DistanceBands&) = delete;

    Event<Change> OnChanged;

private:
    void Update();

    std::vector<float> _limits;
    std::vector<Sphere> _spheres;
    Ref<SceneObject> _reference;
    std::vector<int> _bands;
    /// For each sphere, how far the reference must have travelled in all before its band can be another.
    std::vector<double> _safeUntil;
    double _allSafeUntil = 0;
    double _travelled = 0;
    Vec3 _lastPosition{};
};

} // namespace Engine
