#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace Engine {

class Fields;

/// The light, sky, fog and grading of a frame. It starts as a mild afternoon.
struct Look {
    Vec3 skyTop{0.36f, 0.60f, 0.88f};
    Vec3 skyHorizon{0.85f, 0.89f, 0.90f};
    float stars = 0;
    Vec2 sun{50, 35}; ///< Pitch and yaw of the way its light travels.
    Vec3 sunColor{0.58f, 0.50f, 0.33f};
    Vec3 ambient{0.68f, 0.72f, 0.81f};
    Vec3 indoorAmbient{0.60f, 0.54f, 0.49f};
    float fogStart = 25;
    float fogEnd = 130;
    Vec3 tint{1};
    float exposure = 1;
    float saturation = 1;
    float vignette = 0;

    Vec3 TowardsSun() const { return FromEuler({sun, 0}) * -Axis::Forward; }
};

/// Those parts of a look that an environment or a volume sets.
struct LookSettings {
    std::optional<Color> skyTop;
    std::optional<Color> skyHorizon;
    std::optional<float> stars;
    std::optional<Vec2> sun;
    std::optional<Color> sunColor;
    std::optional<Color> ambient;
    std::optional<Color> indoorAmbient;
    std::optional<float> fogStart;
    std::optional<float> fogEnd;
    std::optional<Color> tint;
    std::optional<float> exposure;
    std::optional<float> saturation;
    std::optional<float> vignette;

    void Describe(Fields& fields);
    void BlendInto(Look& look, float weight) const;
};

} // namespace Engine
