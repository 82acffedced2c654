#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A smooth track through points in its object's space.
class DollyPath : public Component {
public:
    /// The place in the world at that share of the way, from 0 to 1.
    Vec3 At(float position) const;

private:
    struct Sample {
        float distance;
        Vec3 point;
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;

    std::vector<Vec3> points;
    std::vector<Sample> _samples;
};

} // namespace Engine
