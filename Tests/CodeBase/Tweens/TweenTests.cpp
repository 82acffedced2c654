/*
 * Opens and closes a drawer made of two timed steps and checks its place halfway, at the end and
 * on the way back. Interact starts a run, and the stage's clock carries it on. Further tests
 * switch the object off during a run and use steps without a duration, both of which must land
 * exactly on the end values.
 */
#include "CodeBase/Tweens/TweenComponent.h"
#include "Engine/Core/Clock.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::Tweens::TweenComponent;
using Engine::Vec3;

/// Slides out for a second, then turns for a second. The turning step also has positions, which its mask leaves out.
constexpr char Drawer[] =
    R"([{"name": "Room", "children": [{"name": "Drawer", "components": {"TweenComponent": {"tweens": [
    {"endData": {"position": [2, 0, 0]}, "tweenMask": "Position"},
    {"startData": {"position": 9}, "endData": {"position": 9, "rotation": [0, 90, 0], "scale": 3}, "tweenMask": ["Rotation"]}
]}}}]}])";

// The signed angle keeps a yaw just below zero from reading as almost 360.
float YawOf(const Engine::SceneObject& object)
{
    return Engine::SignedAngle(Engine::ToEuler(object.Rotation()).y);
}

TEST(Tween, OpensThroughItsStepsInOrderAndClosesInReverse)
{
    Stage stage(Drawer);
    auto& tween = stage.First<TweenComponent>();
    const Engine::SceneObject& drawer = tween.Target();

    tween.Interact();
    // A second call during the run must be ignored. Otherwise the drawer would turn round instead
    // of being halfway out after half a second.
    tween.Interact();
    stage.RunFor(0.5f);
    EXPECT_TRUE(tween.IsOpen());
    EXPECT_NEAR(drawer.Position().x, 1, 0.05f);
    EXPECT_EQ(YawOf(drawer), 0);

    // The tween follows game time, so two seconds at scale 0 must not move it.
    Engine::Time::SetScale(0);
    stage.RunFor(2);
    EXPECT_NEAR(drawer.Position().x, 1, 0.05f);
    Engine::Time::SetScale(1);

    // Together with the first half second this makes 2.2 seconds, enough for both one-second
    // steps.
    stage.RunFor(1.7f);
    EXPECT_EQ(drawer.Position(), Vec3(2, 0, 0));
    // The turning step gives a scale of 3, but its mask names just the rotation.
    EXPECT_EQ(drawer.LocalScale(), Vec3(1));
    EXPECT_NEAR(YawOf(drawer), 90, 0.01f);

    tween.Interact();
    stage.RunFor(0.5f);
    // Closing begins with the last step: halfway through the turn the drawer must still be fully
    // out.
    EXPECT_EQ(drawer.Position(), Vec3(2, 0, 0));
    EXPECT_NEAR(YawOf(drawer), 45, 3);
    stage.RunFor(1.7f);
    EXPECT_EQ(drawer.Position(), Vec3(0));
    EXPECT_FALSE(tween.IsOpen());
}

TEST(Tween, SwitchedOffOnTheWayItSnapsToTheEndAndWorksAgain)
{
    Stage stage(Drawer);
    auto& tween = stage.First<TweenComponent>();
    int endings = 0;
    tween.OnTweenEnded.Subscribe(&tween, [&] { ++endings; });

    tween.Interact();
    stage.RunFor(0.3f);
    // Switching off the parent at 0.3 seconds, during the first step, must finish the second step
    // as well, with a single ending event.
    stage.Object("/Room").SetActive(false);
    EXPECT_EQ(tween.Target().Position(), Vec3(2, 0, 0));
    EXPECT_NEAR(YawOf(tween.Target()), 90, 0.01f);
    EXPECT_EQ(endings, 1);

    stage.Object("/Room").SetActive(true);
    // The snapped drawer counts as open, so this call closes it.
    tween.Interact();
    stage.RunFor(2.2f);
    EXPECT_EQ(tween.Target().Position(), Vec3(0));
    EXPECT_EQ(endings, 2);
}

TEST(Tween, StepsWithoutTimeSnap)
{
    // Durations of 0 and -1 are both covered. No frame runs after Interact, so both steps must be
    // done before it returns.
    Stage stage(R"([{"components": {"TweenComponent": {"tweens": [
        {"endData": {"position": [1, 0, 0]}, "tweenMask": "Position", "animationTime": 0},
        {"endData": {"scale": 2}, "tweenMask": "Scale", "animationTime": -1}]}}}])");
    auto& tween = stage.First<TweenComponent>();

    tween.Interact();

    EXPECT_EQ(tween.Target().Position(), Vec3(1, 0, 0));
    EXPECT_EQ(tween.Target().LocalScale(), Vec3(2));
    EXPECT_FALSE(tween.IsAnimated());
}

} // namespace
} // namespace Tests
