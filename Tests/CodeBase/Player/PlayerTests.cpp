/*
 * Plays the first-person controls through simulated keys, mouse, stick and touches, and checks the
 * resulting position and view. Most tests start from an empty level, act through the game's hands,
 * and compare with speeds and sensitivities read from the game's own services, so tuning those
 * values does not break them. The last tests switch the UI state, which takes walking and looking
 * away from the player, and check when control returns and that the view has not moved meanwhile.
 */
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Player/IPlayerFactory.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Cameras/CameraNoise.h"
#include "Engine/Rendering/Camera.h"
#include "Tests/Support/Allocations.h"
#include "Tests/Support/Chores.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::Player::IPlayerFactory;
using CodeBase::Player::IPlayerHandler;
using CodeBase::Player::IPlayerStateHandler;
using Engine::Key;
using Engine::Vec2;

Vec2 PitchAndYaw(const Game& game)
{
    const Engine::Vec3 angles = Engine::ToEuler(game.player.Eye().Rotation());
    // Signed angles let a test compare directly with a pitch such as -10. They also fold at half a
    // turn, so a measured turn has to stay below 180 degrees.
    return {Engine::SignedAngle(angles.x), Engine::SignedAngle(angles.y)};
}

TEST(Player, WalksWhereItFacesWithFootstepsAndSlowerWhenCrouching)
{
    Game game("[]");
    const auto& body = game.Service<IPlayerHandler>().PlayerCharacter();
    const float squatSpeed = game.Service<CodeBase::Configs::ISettingsProvider>().DifficultyConfig().SquatSpeed();
    // The target lies above the player, so the walk below also shows that looking up neither slows
    // the walk nor lifts the body: x grows by the full speed while y stays at 0.
    game.player.LookAt({10, 5, 0});
    EXPECT_FALSE(body.FootstepSource().IsPlaying());

    game.hands.HoldFor(Key::W, 1);
    EXPECT_NEAR(game.player.Position().x, body.Speed(), 0.01f);
    EXPECT_NEAR(game.player.Position().y, 0, 0.05f);

    game.hands.Press(Key::C);
    EXPECT_LT(game.player.Eye().Position().y, 1);
    game.hands.HoldFor(Key::D, 1);
    // Facing +x, the player's right is -z. Z was still 0 before this, so the whole distance comes
    // from the crouched second.
    EXPECT_NEAR(game.player.Position().z, -body.Speed() * squatSpeed, 0.01f);

    game.RunFor(1);
    // The key stays down from here on, because footsteps only have to start within the next second
    // of walking.
    game.hands.Hold(Key::W);
    EXPECT_NEAR(game.Service<IPlayerFactory>().CameraHandler().NoiseProvider().AmplitudeGain(), squatSpeed * squatSpeed,
                0.001f);
    EXPECT_TRUE(game.RunUntil([&] { return body.FootstepSource().IsPlaying(); }, 1));

    // The crouch key is a toggle: the first press brought the eye below 1, and this one raises it
    // above 1.5 again.
    game.hands.Press(Key::C);
    EXPECT_GT(game.player.Eye().Position().y, 1.5f);
}

TEST(Player, StartsInTheSpawnPoseAndLooksNoFurtherThanStraightUp)
{
    Game game(
        R"([{"template": "Level/Gameplay", "arguments": {"spawnPosition": [3, 0, 4], "spawnRotation": [-10, 120, 0]}}])");
    EXPECT_LT(glm::distance(game.player.Position(), {3, 0, 4}), 0.05f);

    // One pixel is enough to make the look code apply its own angles. If those did not begin at
    // the spawn rotation, the view would jump away from it here.
    game.hands.MoveMouseBy({0, 1});
    EXPECT_NEAR(PitchAndYaw(game).x, -10, 0.5f);
    EXPECT_NEAR(PitchAndYaw(game).y, 120, 0.01f);

    game.hands.MoveMouseBy({0, 5000});
    game.Step();
    // A forward y of 1 is straight up. Without a limit, 5000 pixels would carry the view over the
    // top and y would drop again.
    EXPECT_NEAR(game.Service<IPlayerHandler>().CameraTransform().Forward().y, 1, 0.0001f);
}

TEST(Player, TurnsAsFarForOneSweepOfTheHandAtAnyFrameRate)
{
    enum class Device { Mouse, Finger, Stick };
    // A second of looking, in 60 frames and in 20 longer ones; in degrees for each unit of sensitivity.
    const auto turnInASecond = [](Device device, int framesASecond) {
        Game game("[]", {.phone = device == Device::Finger});
        const Vec2 fingerAt(700, 400);
        if (device == Device::Finger)
            game.hands.TouchDown(1, fingerAt);
        const float frame = 1.0f / static_cast<float>(framesASecond);
        game.SetFrameSeconds(frame);
        for (int step = 1; step <= framesASecond; ++step) {
            if (device == Device::Mouse)
                game.hands.MoveMouseBy({600 * frame, 0});
            else if (device == Device::Finger)
                game.hands.TouchMove(1, fingerAt + Vec2(600 * frame * static_cast<float>(step), 0));
            else if (step == 1)
                game.hands.Tilt(Engine::Stick::GamepadRight, {0.5f, 0});
            else
                game.Step();
        }
        return PitchAndYaw(game).y / game.Service<CodeBase::Configs::ISettingsProvider>().InputSettings().lookSensX;
    };

    // 600 pixels of travel turn as far as they always did at 60 frames a second.
    for (const Device pointer : {Device::Mouse, Device::Finger}) {
        EXPECT_NEAR(turnInASecond(pointer, 60), 600.0f / 60, 0.001f);
        // Multiplying the travel by the real frame time would give 600 / 20 = 30 here instead of
        // 10.
        EXPECT_NEAR(turnInASecond(pointer, 20), 600.0f / 60, 0.001f);
    }
    // A stick's tilt is a speed, so it turns for as long as it is held.
    const float stick = turnInASecond(Device::Stick, 60);
    EXPECT_GT(stick, 1);
    EXPECT_NEAR(turnInASecond(Device::Stick, 20), stick, 0.001f);
}

TEST(Player, WalkingAndLookingAllocateNothing)
{
    Game game(R"([{"position": [0, 1, 3], "components": {"BoxCollider": {"size": [20, 2, 1]}}}])");
    const auto walkInCircles = [&] {
        for (int frame = 0; frame < 600; ++frame)
            game.hands.MoveMouseBy({6, 0});
    };
    game.hands.Hold(Key::W);
    // The first round lets buffers grow to their working size, so only allocations that recur
    // during steady play are counted in the second. The wall in front of the player brings
    // collisions into both.
    walkInCircles();

    const std::size_t before = AllocationCount();
    walkInCircles();

    EXPECT_EQ(AllocationCount() - before, 0u);
}

TEST(Player, OnAPhoneOneFingerWalksWhileASecondLooks)
{
    Game game("[]", {.phone = true});
    const float speed = game.Service<IPlayerHandler>().PlayerCharacter().Speed();

    game.hands.TouchDown(0, PointOn("Stick"));
    // A shift of 0.02 of the stick's height is too small to count as a push, hence the exact 0
    // below.
    game.hands.TouchMove(0, PointOn("Stick", {0.5f, 0.52f}));
    EXPECT_EQ(game.player.Position().z, 0) << "a resting thumb";

    // 1.4 lies beyond the stick's edge. The drag must go on out there, but at no more than the
    // normal walking speed.
    game.hands.TouchMove(0, PointOn("Stick", {0.5f, 1.4f}));
    game.RunFor(1);
    EXPECT_NEAR(game.player.Position().z, speed, 0.1f);
    // The walking finger must not leak into the view, not even slightly.
    EXPECT_EQ(PitchAndYaw(game), Vec2(0));

    game.hands.TouchDown(1, {700, 400});
    game.hands.TouchMove(1, {1000, 400});
    game.RunFor(1);
    EXPECT_GT(PitchAndYaw(game).y, 30);
    // The first finger is still pushing forward, so once the second has turned the view to the
    // right the walk bends towards +x.
    EXPECT_GT(game.player.Position().x, 1.5f);
}

TEST(Player, HidingTheJoystickDuringADragStopsTheWalk)
{
    Game game("[]", {.phone = true});
    auto& state = game.Service<IPlayerStateHandler>();
    game.hands.TouchDown(0, PointOn("Stick", {0.5f, 0.9f}));

    state.SetUiState(true);
    // The finger is never lifted in between. A stick that kept its last tilt while hidden would go
    // on walking as soon as it is shown again.
    state.SetUiState(false);
    const float z = game.player.Position().z;
    game.RunFor(0.5f);

    EXPECT_EQ(game.player.Position().z, z);
}

TEST(PlayerState, TakesTheControlsAwayAndDoesNotNest)
{
    Game game("[]");
    auto& state = game.Service<IPlayerStateHandler>();

    state.SetUiState(true);
    state.SetUiState(true);
    game.hands.HoldFor(Key::W, 0.2f);
    game.hands.MoveMouseBy({100, 100});
    EXPECT_TRUE(game.HasPointer());
    EXPECT_EQ(game.player.Position().z, 0);
    EXPECT_EQ(PitchAndYaw(game), Vec2(0));

    // One call undoes both earlier ones, so the state is a flag and not a counter; callers must
    // not rely on pairing.
    state.SetUiState(false);
    EXPECT_TRUE(game.HasControl());
    EXPECT_TRUE(game.player.WalkTo({-2, 0, 1}));
}

TEST(PlayerState, ABlendWaitLeavesItUnlessCalledOffOrEnteredAgain)
{
    enum class Meanwhile { Nothing, Cancelled, EnteredAgain };
    Game game("[]");
    auto& state = game.Service<IPlayerStateHandler>();
    state.SetCameraBlending(1);

    for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::Cancelled, Meanwhile::EnteredAgain}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        Engine::CancellationSource wait;
        state.SetUiState(true);
        state.DeactivateUiStateWhenBlended(wait.Token());
        // The blend takes 1 second, so the checks fall on either side of its end: at 0.9 the
        // pointer is still free, and at 1.1 the wait is over.
        game.RunFor(0.9f);
        EXPECT_TRUE(game.HasPointer());

        if (meanwhile == Meanwhile::Cancelled)
            wait.Cancel();
        if (meanwhile == Meanwhile::EnteredAgain)
            state.SetUiState(true);
        game.RunFor(0.2f);
        EXPECT_EQ(game.HasControl(), meanwhile == Meanwhile::Nothing);
    }
}

// A quick hand reaches the button and clicks within one frame, so the frame that locks the pointer again also hears of
// its travel to the button. That was pointing, not looking round.
TEST(PlayerState, TheClickThatGivesBackTheViewDoesNotTurnIt)
{
    const struct {
        const char* name;
        // Each game is built only when its case is reached, and the previous one is gone by then.
        std::function<std::unique_ptr<Game>()> open;
        const char* button;
    } cases[] = {
        {"leaving a chore",
         [] {
             auto game = std::make_unique<Game>(R"([{"template": "Chores/Fence", "position": [0, 0.15, 5]}])");
             EXPECT_TRUE(AwaitChore(*game));
             return game;
         },
         "Controls/Leave"},
        {"leaving a look-at point",
         [] {
             auto game = std::make_unique<Game>(R"([{"name": "Keyhole", "position": [0, 1.6, 1], "components": {
                 "BoxCollider": {"size": 0.2}, "InteractiveObject": {}, "VirtualCamera": {"enabled": false},
                 "LookAtPointComponent": {"virtualCamera": "."}}}])");
             game->player.Use("/Keyhole");
             game->RunFor(1);
             return game;
         },
         "InspectionView/Close"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::unique_ptr<Game> game = test.open();
        // Parks the pointer away from the button, so that the dart has a real distance to cover
        // which could wrongly turn the view.
        game->hands.MoveMouseTo({100, 100});
        const Vec2 view = PitchAndYaw(*game);

        DartAndClick(*game, test.button);
        game->RunFor(1);
        EXPECT_TRUE(game->HasControl());
        EXPECT_NEAR(glm::distance(PitchAndYaw(*game), view), 0, 0.01f);
    }
}

} // namespace
} // namespace Tests
