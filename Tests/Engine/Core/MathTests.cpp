/*
 * Checks the signs of angles, in degrees, and their conversion to rotations and back.
 */
#include "Engine/Core/Math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Math, PositivePitchLooksDownAndPositiveYawTurnsRight)
{
    EXPECT_NEAR((FromEuler({90, 0, 0}) * Axis::Forward).y, -1, 1e-5);
    EXPECT_NEAR((FromEuler({0, 90, 0}) * Axis::Forward).x, 1, 1e-5);
    EXPECT_NEAR(ToEuler(Facing({1, 1, 0})).x, 315, 1e-3);
}

TEST(Math, EulerAnglesSurviveARoundTrip)
{
    // At pitch 90 and 270, yaw and roll turn about one axis, so roll is 0 there.
    for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(350, 200, 5), Vec3(90, 45, 0), Vec3(270, 300, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f) << angles.x;
}

} // namespace
} // namespace Engine
