/*
 * Steps small scenes in which an eye object carries the camera and its brain, and reads the
 * resulting pose from that eye. Virtual cameras, placed by their own position, a followed target
 * or a dolly, compete to be live; the brain brings the winner's pose to the eye by a cut or a
 * blend, with corrections added. Timings rest on 60 steps to a second, and a change is followed by
 * a step before the eye is read.
 */
#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/CameraNoise.h"
#include "Engine/Cameras/ClearView.h"
#include "Engine/Cameras/DollyBody.h"
#include "Engine/Cameras/Recomposer.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Rendering/Camera.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;

// The objects must not be empty, since a comma precedes them.
std::string WithBrain(const std::string& objects)
{
    return R"([{"name": "Eye", "components": {"Camera": {}, "CameraBrain": {"defaultBlendTime": 1}}},)" + objects + "]";
}

constexpr char ThreeCameras[] = R"(
    {"name": "A", "position": [10, 0, 0], "components": {"VirtualCamera": {}}},
    {"name": "B", "position": [20, 0, 0], "components": {"VirtualCamera": {"enabled": false, "fieldOfView": 40}}},
    {"name": "Low", "position": [30, 0, 0], "components": {"VirtualCamera": {"priority": 0}}})";

TEST(VirtualCamera, TheLatestEnabledOfTheHighestPriorityIsLive)
{
    Stage stage(WithBrain(ThreeCameras));
    stage.First<CameraBrain>().SetDefaultBlendTime(0);
    // B, enabled after A, holds until A is switched off and on and so becomes the latest again.
    // Low takes over only when both are off, and with no camera left the eye stays at 30.
    const struct {
        const char* camera;
        bool enabled;
        float x;
    } steps[] = {{"/A", true, 10},  {"/B", true, 20},  {"/A", false, 20},  {"/A", true, 10},
                 {"/A", false, 20}, {"/B", false, 30}, {"/Low", false, 30}};
    for (const auto& [camera, enabled, x] : steps) {
        stage.Get<VirtualCamera>(camera).SetEnabled(enabled);
        stage.Step();
        EXPECT_EQ(stage.Object("/Eye").Position().x, x) << camera << " " << enabled;
    }
}

TEST(CameraBrain, CutsToItsFirstCameraThenBlendsWithoutJumping)
{
    Stage stage(WithBrain(ThreeCameras));
    const SceneObject& eye = stage.Object("/Eye");
    stage.Step();
    EXPECT_EQ(eye.Position().x, 10);

    stage.Get<VirtualCamera>("/B").SetEnabled(true);
    // Half of the one-second blend: x is halfway from 10 to 20 and the field of view halfway from
    // 60 to 40.
    stage.Step(30);
    EXPECT_NEAR(eye.Position().x, 15, 0.01f);
    EXPECT_NEAR(stage.First<Camera>().FieldOfView(), 50, 0.1f);

    // The way back starts at the eye's present 15, not at B's 20. A straight blend would move 5 /
    // 60, about 0.08, in the first step; the margin of 0.05 asks for a gentler start.
    stage.Object("/B").Destroy();
    stage.Step();
    EXPECT_NEAR(eye.Position().x, 15, 0.05f);
    stage.Step(60);
    EXPECT_EQ(eye.Position().x, 10);
    EXPECT_FALSE(stage.First<CameraBrain>().IsBlending());
}

TEST(ClearView, DrawsTheCameraInFrontOfWhatStandsBetweenItAndItsSubject)
{
    // The subject stands inside a body of its own, which the camera must not shy away from.
    Stage stage(
        WithBrain(R"({"name": "Figure", "position": [0, 1, 0], "components": {"SphereCollider": {"radius": 0.3}}},
        {"name": "Post", "position": [0, 1, 2], "components": {"BoxCollider": {"size": [0.2, 3, 0.2]}}},
        {"name": "Lens", "position": [0, 1, 3], "components": {"VirtualCamera": {}, "ClearView": {"subject": "/Figure"}}})"));
    const SceneObject& eye = stage.Object("/Eye");
    stage.Step();
    // The post spans z 1.9 to 2.1, and 0.1 more is kept free, so the eye stands at 1.8.
    EXPECT_NEAR(eye.Position().z, 2 - 0.1f - 0.1f, 0.01f) << "the lens's room short of the post's near side";

    stage.Object("/Post").SetPosition({1, 1, 2});
    stage.Step();
    EXPECT_EQ(eye.Position().z, 3) << "with the way clear, the camera keeps its place";
}

TEST(VirtualCamera, FollowsWithDampingAlongTheTargetsAxesButNotThroughATeleport)
{
    Stage stage(WithBrain(R"({"name": "Head"}, {"components": {"VirtualCamera": {"follow": "/Head", "lookAt": "/Head"},
        "FollowBody": {"damping": [0, 0.5, 0]}, "FollowAim": {"damping": 0.5}}})"));
    SceneObject& head = stage.Object("/Head");
    const SceneObject& eye = stage.Object("/Eye");
    stage.Step();

    // Near enough to be damped, unlike the jump of some 8 units further down. In 15 steps, half
    // the damping time of 0.5 seconds, nine tenths of the way are covered: height 0.9 of 1 and yaw
    // 81 of 90. The other axes have no damping, so x arrives at once.
    head.SetPose({0.5f, 1, 0}, FromEuler({0, 90, 0}));
    stage.Step(15);
    EXPECT_NEAR(eye.Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(eye.Position().y, 0.9f, 0.01f);
    EXPECT_NEAR(ToEuler(eye.Rotation()).y, 81, 0.5f);

    head.SetPosition({0, 9, 0});
    stage.Step();
    EXPECT_NEAR(eye.Position().y, 9, 1e-4f);
}

TEST(VirtualCamera, NoiseAndRollCorrectThePictureAndLeaveTheObjectAlone)
{
    Stage stage(
        WithBrain(R"({"name": "View", "rotation": [90, 30, 0], "components": {"VirtualCamera": {}, "Recomposer": {},
        "CameraNoise": {"amplitudeGain": 0.5, "position": [{"amplitude": [0, 0.2, 0], "steady": true}, {"amplitude": [0.1, 0, 0]}]}}})"));
    const CameraState& state = stage.First<VirtualCamera>().State();
    const SceneObject& eye = stage.Object("/Eye");

    // Amplitude 0.2 times gain 0.5 gives a swing of 0.1; 30 steps later the steady wave stands at
    // its opposite end.
    stage.Step(16);
    EXPECT_NEAR(state.positionCorrection.y, 0.1f, 1e-3f) << "upright, though the camera looks straight down";
    EXPECT_NE(state.positionCorrection.x, 0);
    EXPECT_EQ(eye.Position(), state.positionCorrection);
    stage.Step(30);
    EXPECT_NEAR(state.positionCorrection.y, -0.1f, 1e-3f);

    stage.First<CameraNoise>().SetAmplitudeGain(0);
    stage.Object("/View").SetRotation(FromEuler({10, 30, 20}));
    // Cancels the object's roll of 20 for the eye alone. The eye's angle may read just under 360,
    // so it is compared as a signed angle.
    stage.First<Recomposer>().SetDutch(-20);
    stage.Step(2);
    EXPECT_EQ(eye.Position(), Vec3(0));
    EXPECT_NEAR(SignedAngle(ToEuler(eye.Rotation()).z), 0, 0.01f);
    EXPECT_NEAR(ToEuler(stage.Object("/View").Rotation()).z, 20, 0.01f);
}

TEST(VirtualCamera, RidesItsDollyAtAnEvenSpeedAndKeepsLookingAtItsTarget)
{
    Stage stage(WithBrain(R"({"name": "Track", "position": [0, 2, 0], "rotation": [0, 90, 0],
         "components": {"DollyPath": {"points": [[0, 0, 0], [0, 0, 2], [0, 0, 10]]}}},
        {"name": "Vase", "position": [5, 2, 5]},
        {"components": {"VirtualCamera": {"lookAt": "/Vase"}, "DollyBody": {"path": "/Track"}}})"));
    // The track is turned so that its z runs along world x, 10 long. Position is a share of
    // length, not of points: 0.5 gives 5, though the middle point lies at 2. Values below 0 and
    // above 1 stop at the ends.
    for (const auto& [position, x] : {std::pair(-1.0f, 0.0f), {0.2f, 2}, {0.5f, 5}, {1.1f, 10}}) {
        stage.First<DollyBody>().SetPathPosition(position);
        stage.Step();
        const SceneObject& eye = stage.Object("/Eye");
        EXPECT_LT(glm::distance(eye.Position(), Vec3(x, 2, 0)), 0.01f) << position;
        EXPECT_LT(AngleBetween(eye.Forward(), Vec3(5 - x, 0, 5)), 0.2f) << position;
    }
}

} // namespace
} // namespace Tests
