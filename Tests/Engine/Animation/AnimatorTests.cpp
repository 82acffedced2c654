/*
 * Plays clips on small scenes and on the cook, and checks poses, states, footsteps, overlays, head
 * turning and refused data. Values go into the Animator by name or by trigger, the stage's steps
 * move the animation on, and the results are read from the joints. The Onlooker component sits
 * beside an Animator and serves both ways: it records the footsteps that clips call and supplies
 * the look-at values a test has set.
 */
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/OverlayGraph.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Core/Clock.h"
#include "Engine/UI/CanvasGroup.h"
#include "Tests/Support/Allocations.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;

// A test changes weights and target directly; they take effect at the next OnLookAt.
struct Onlooker : Component, ILookAtListener {
    void Describe(Fields& fields) override
    {
        // The name under which the clips' events find this function. The argument is the weight of
        // the clip that made the step.
        fields.Callable("PlayFootstep", [this](float weight) { steps.push_back(weight); });
    }

    void OnLookAt() override
    {
        Object().Get<Animator>()->SetLookAtWeights(weights);
        Object().Get<Animator>()->SetLookAtPosition(target);
    }

    std::vector<float> steps;
    LookAtWeights weights;
    Vec3 target{};
};

constexpr char Cook[] = R"([{"template": "Characters/Cook", "components": {"Onlooker": {}}}])";

// The type must be in the catalog before the scene is read, because the scene text names it as a
// component.
Tests::Setup WithOnlooker()
{
    return {.extraTypes = [](TypeCatalog& catalog) { catalog.AddAs<Onlooker>("Onlooker"); }};
}

// The key is the path without its ending: "Bad" loads Bad.json.
AssetPtr<AnimationClip> Clip(std::string_view key)
{
    return AssetLibrary::Current().Load<AnimationClip>(key);
}

float Pitch(const SceneObject& joint)
{
    return SignedAngle(ToEuler(joint.LocalRotation()).x);
}

TEST(Animator, PlaysEveryKindOfTrackHoldsTheLastPoseAndFallsAsleep)
{
    // Two tracks share the path B and must work together, and a path that leads nowhere must do no
    // harm. The offset is added to B's own place, so y stays 5.
    Stage stage(
        R"([{"name": "A", "components": {"CanvasGroup": {}, "Animator": {"clip": {"type": "AnimationClip", "tracks": [
        {"path": "B", "offset": [[0, 0, 0, 0], [1, 2, 0, 0]], "rotation": [[0, 0, 0, 0], [1, 0, 360, 0]], "linear": true},
        {"path": "B", "scale": [[0, 1, 1, 1], [0.1, 3, 1, 1], [0.9, 3, 1, 1], [1, 1, 1, 1]], "active": [[0, 1], [0.75, 0]]},
        {"path": "Missing", "active": [[0, 0]]},
        {"call": "SetAlpha", "values": [[0, 0], [1, 0.5]]}]}}},
        "children": [{"name": "B", "position": [0, 5, 0]}]}])");
    const SceneObject& joint = stage.Object("/A/B");

    // Thirty steps are half a second: the offset reaches 1 and the turn 180 degrees, so forward
    // points to -z. Had 0 and 360 been taken as the same angle, B would not turn.
    stage.Step(30);
    EXPECT_LT(glm::distance(joint.LocalPosition(), Vec3(1, 5, 0)), 0.01f);
    EXPECT_NEAR(joint.Forward().z, -1, 0.01f);
    EXPECT_FLOAT_EQ(joint.LocalScale().x, 3) << "a smooth curve does not overshoot between equal keys";
    EXPECT_TRUE(joint.IsActive());

    // Now past the end at one second, so the last keys hold: x is 2, B is off since 0.75 and alpha
    // is 0.5.
    stage.RunFor(1);
    EXPECT_FLOAT_EQ(joint.LocalPosition().x, 2);
    EXPECT_FALSE(joint.IsActive());
    EXPECT_FLOAT_EQ(stage.Get<CanvasGroup>("/A").Alpha(), 0.5f);
    // A finished clip must take its animator out of the work of each frame.
    EXPECT_EQ(AnimationSystem::Current().AwakeCount(), 0u);
}

TEST(Animator, TriggerPlaysAStateAgainAndItLeadsBackEvenWhileTimeStandsStill)
{
    // The track has no path and so moves the animated object itself. Hidden has no clip, and
    // "next" leads there when Show ends.
    Stage stage(R"([{"name": "A", "components": {"Animator": {"realTime": true, "states": {"type": "AnimationStates",
        "states": [{"name": "Hidden"}, {"name": "Show", "next": "Hidden",
                    "clip": {"type": "AnimationClip", "tracks": [{"position": [[0, 1, 0, 0], [1, 2, 0, 0]], "linear": true}]}}],
        "transitions": [{"trigger": "show", "to": "Show"}]}}}}])");
    auto& animator = stage.Get<Animator>("/A");
    Time::SetScale(0);
    stage.Step(5);

    // The second trigger comes while Show is half played. It must start over, which gives 1.5
    // again; playing on would give 2.
    for (int time = 0; time < 2; ++time) {
        animator.SetTrigger("show");
        stage.Step(30);
        EXPECT_NEAR(animator.Object().Position().x, 1.5f, 0.01f);
    }
    // 30 and 40 steps together pass the clip's 60, and in Hidden the object is back at its place
    // from the scene.
    stage.Step(40);
    EXPECT_EQ(animator.StateName(), "Hidden");
    EXPECT_EQ(animator.Object().Position().x, 0);

    // Misspelt on purpose: an unknown state is reported as an error.
    animator.Play("Shwo");
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr(R"(no animation state "Shwo")"));
}

TEST(Animator, FootstepsComeTwiceACycleWithTheWeightOfTheirClip)
{
    Stage stage(Cook, WithOnlooker());
    std::vector<float>& steps = stage.First<Onlooker>().steps;
    const auto stepsAt = [&](float speed) {
        stage.Get<Animator>("/Cook").SetFloat("velX", speed);
        stage.RunFor(2);
        // The first two seconds let the blend settle, and their steps are thrown away. The lambda
        // returns a copy, since its next call clears the vector.
        steps.clear();
        stage.RunFor(10 * Clip("Characters/Clips/Walk")->Length());
        return steps;
    };

    EXPECT_THAT(stepsAt(0), testing::IsEmpty());
    // Ten lengths of the walk with two steps each make 20, at full weight.
    EXPECT_THAT(stepsAt(1.5f), testing::AllOf(testing::SizeIs(20), testing::Each(1.0f)));
    // At 0.4 the walk is only partly blended in, so its steps must carry its smaller weight.
    EXPECT_THAT(stepsAt(0.4f), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Lt(0.5f))));
}

TEST(Animator, OverlaysReplaceOnlyWhatTheyMoveAndGiveItBack)
{
    Stage stage(Cook, WithOnlooker());
    auto& animator = stage.Get<Animator>("/Cook");
    const SceneObject& leg = stage.Object("/Cook/Hips/LegL");
    const SceneObject& mouth = stage.Object("/Cook/Hips/Chest/Head/Mouth");
    const SceneObject& broom = stage.Object("/Cook/Hips/Chest/Broom");
    // Looks for up to 1.5 seconds for a leg swung past -20 degrees, a sign that the walk still
    // moves it.
    const auto legSwings = [&] { return stage.RunUntil([&] { return Pitch(leg) < -20; }, 1.5f); };
    animator.SetFloat("velX", 1.5f);

    OverlayGraph speech(animator);
    speech.Play(Clip("Mouths/en/Cutscenes/introWork"));
    EXPECT_TRUE(legSwings());
    {
        // The block limits the life of this overlay: its destructor ends the sweep, whereas speech
        // is stopped by a call.
        OverlayGraph work(animator);
        work.Play(Clip("Characters/Clips/Sweep"));
        stage.RunFor(0.3f);
        EXPECT_TRUE(broom.IsActive());
        // The sweep leaves the mouth alone, so the speech below it must still open it, while the
        // legs now belong to the sweep.
        EXPECT_TRUE(stage.RunUntil([&] { return mouth.LocalScale().y > 2; }, 1));
        EXPECT_FALSE(legSwings());
    }
    speech.Stop();
    // Time for both overlays to fade out before the cook's own pose is compared.
    stage.RunFor(0.3f);
    EXPECT_FALSE(broom.IsActive());
    EXPECT_EQ(mouth.LocalScale(), Vec3(1));
    EXPECT_TRUE(legSwings());
}

TEST(Animator, LookAtTurnsTheHeadByItsWeightsWithoutCreeping)
{
    Stage stage(R"([{"name": "A", "rotation": [0, 90, 0], "components": {"Animator": {"head": "Head"}, "Onlooker": {}},
                     "children": [{"name": "Head"}]}])",
                WithOnlooker());
    // The body is turned 90 degrees and faces +x. The target at (5, 0, -5) lies 45 degrees to one
    // side; (5, 0, 5) lies at -45, and the weights 0.5 and 0.8 leave -18. The third target is
    // behind, and a clamp of 0.75 leaves a quarter of 180, which is 45.
    const struct {
        LookAtWeights weights;
        Vec3 target;
        float yaw;
    } cases[] = {
        {{.overall = 1}, {5, 0, -5}, 45},
        {{.overall = 0.5f, .head = 0.8f}, {5, 0, 5}, -18},
        {{.overall = 1, .clamp = 0.75f}, {-5, 0, -1}, 45},
        {{.overall = 0}, {5, 0, 5}, 0},
    };
    for (const auto& [weights, target, yaw] : cases) {
        stage.First<Onlooker>().weights = weights;
        stage.First<Onlooker>().target = target;
        // Twenty steps would show a turn that is added to the last frame's result instead of to
        // the rest pose.
        stage.Step(20);
        EXPECT_NEAR(SignedAngle(ToEuler(stage.Object("/A/Head").LocalRotation()).y), yaw, 0.1f);
    }
}

TEST(Animator, WalkingTalkingAndLookingAllocateNothing)
{
    Stage stage(Cook, WithOnlooker());
    stage.Get<Animator>("/Cook").SetFloat("velX", 2.5f);
    stage.First<Onlooker>().weights.overall = 1;
    // Room for the recorded steps, so that the listener's own push_back does not allocate during
    // the count.
    stage.First<Onlooker>().steps.reserve(100);
    OverlayGraph talk(stage.Get<Animator>("/Cook"));
    talk.Play(Clip("Characters/Clips/Talk"));
    // Starting and blending may allocate; the count begins after them.
    stage.RunFor(2);

    const std::size_t before = AllocationCount();
    stage.Step(120);
    EXPECT_EQ(AllocationCount(), before);
}

TEST(AnimationClip, BadKeysAreRefusedWithTheirPlace)
{
    // A scale key is a time and three numbers, so two numbers are too few. Equal times are refused
    // as well as falling ones.
    const std::pair<std::string, std::string> cases[] = {
        {R"("tracks": [{"scale": [[0, 1]]}])", "tracks[0].scale[0]: expected a key of 4 numbers"},
        {R"("tracks": [{"active": [[1, 1], [1, 0]]}])", "tracks[0].active[1]: the times of keys must rise"},
        {R"("length": 0)", "length"},
    };
    for (const auto& [members, fault] : cases) {
        const Stage stage("[]", {.files = {{"Bad.json", R"({"type": "AnimationClip", )" + members + "}"}}});
        // The load is wrapped in a function so that the matcher can run it and catch the error.
        EXPECT_THAT([] { Clip("Bad"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(fault)));
    }
}

} // namespace
} // namespace Tests
