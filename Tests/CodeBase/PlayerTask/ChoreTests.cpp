/*
 * Plays the fence, weed and wood chores in a running game and checks painting, progress, endings
 * and hints on screen. SceneWith writes a scene with one chore at "/Chore" and an inactive
 * "/Done", which stays off until the chore reports completion. A test builds a Game from that
 * text, waits with AwaitChore until the chore accepts input, then swipes, clicks or presses keys
 * and reads the result from widgets, scene objects or the paint canvas. FenceFace turns points on
 * the boards into pixels and back into paint, so strokes are checked where the player sees them.
 */
#include "CodeBase/Dialogue/DialogueStarter.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/PlayerTask/PlayerTaskHandler.h"
#include "CodeBase/PlayerTask/Weeding/Weed.h"
#include "CodeBase/PlayerTask/WoodChopping/WoodChoppingTaskComponent.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Clock.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/PaintCanvas.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/UiImage.h"
#include "Tests/Support/Chores.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tests {
namespace {

using namespace CodeBase::PlayerTask;

/// One chore, which switches "/Done" on when it is completed, and whatever else is listed.
std::string SceneWith(std::string_view chore, std::string_view components = "", std::string_view others = "")
{
    // Doubled braces come out of fmt as single ones. The placeholders are filled in the order of
    // the text, not of the parameters: first `others`, which must end in its own comma because the
    // chore follows it directly, then the template name, then the members of "components".
    return fmt::format(R"([{{"name": "Done", "active": false}}, {}
        {{"name": "Chore", "template": "Chores/{}", "position": [0, 0.15, 5], "components": {{{}}},
          "arguments": {{"onCompleted": [{{"target": "/Done", "call": "SetActive", "with": true}}]}}}}])",
                       others, chore, components);
}

// Reads the whole canvas back and counts the texels whose blue lies above 200, the same limit that
// the FenceFace tests use for a painted spot. The canvas comes from the current asset library, so
// a game must be running.
int PaintedTexels()
{
    const Engine::Image paint =
        Engine::AssetLibrary::Current().Load<Engine::PaintCanvas>("Chores/Paint/Canvas")->ReadPixels();
    return static_cast<int>(std::ranges::count_if(paint.pixels, [](const auto& pixel) { return pixel.b > 200; }));
}

TEST(Chores, PaintIsMeasuredOnReleaseAndCompletesTheFenceOnce)
{
    for (const bool phone : {false, true}) {
        Game game(SceneWith("Fence"), {.phone = phone});
        ASSERT_TRUE(AwaitChore(game));
        int completions = 0;
        // A count is kept besides "/Done", because an object that is switched on twice looks the
        // same as one switched on once.
        game.First<TaskComponent>().OnTaskEnded.Subscribe(&game.Object("/Done"), [&] { ++completions; });
        EXPECT_EQ(TextOf("Percent"), "0.00%");

        PaintFence(game, "/Chore", 0.5f);
        // The tolerance allows for brush strokes that do not cover exactly half of the boards.
        EXPECT_NEAR(std::stof(TextOf("Percent")), 50, 5);
        EXPECT_FALSE(IsShown("ReachMarker")) << "the strokes are for the boards, near or far";
        EXPECT_FALSE(game.Object("/Done").IsActive());

        PaintFence(game, "/Chore");
        // The fence is finished by now, so this key, which ends a running chore through an ad,
        // must not raise a second completion.
        game.hands.Press(Engine::Key::H);
        game.CloseAd();
        EXPECT_TRUE(game.Object("/Done").IsActive());
        EXPECT_EQ(completions, 1);
    }
}

/// The face of the fence being painted, as the player sees it. Points on it are in its own units.
class FenceFace {
public:
    explicit FenceFace(const Game& game) : _surface(*game.Object("/Chore").Find("Surface")) {}

    // A point in the face's own units goes to the world first and then through the camera, so the
    // pixel is right only for the camera position at the time of the call.
    Engine::Vec2 PixelOf(Engine::Vec3 local) const { return _camera.WorldToScreenPoint(_surface.ToWorld(local)); }

    /// How blue the paint is on what that pixel shows, which must be the face.
    int BlueAt(Engine::Vec2 pixel) const
    {
        // The canvas is read anew on each call, so strokes made since the last call are seen.
        const Engine::Image paint =
            Engine::AssetLibrary::Current().Load<Engine::PaintCanvas>("Chores/Paint/Canvas")->ReadPixels();
        const auto hit = Engine::PhysicsWorld::Current().CastRay(_camera.ScreenPointToRay(pixel));
        // The ray must meet the face itself, or the texel would belong to something the player
        // cannot see. EXPECT_TRUE only records the failure and an ASSERT cannot stand in a
        // function that returns a value, so the condition is tested again below to leave before
        // `hit` is used.
        EXPECT_TRUE(hit && &hit->collider->Object() == &_surface) << "the face is not seen there";
        if (!hit || &hit->collider->Object() != &_surface)
            return -1;
        // The hit's uv runs over the canvas as a share of its size and is cut down to whole
        // texels: on a canvas of 200 by 100, a uv of (0.5, 0.25) gives texel (100, 25).
        const glm::ivec2 texel = hit->uv * Engine::Vec2(paint.size);
        return paint.At(texel.x, texel.y).b;
    }
    int BlueAt(Engine::Vec3 local) const { return BlueAt(PixelOf(local)); }

private:
    // Both members are references into the running game, so the Game has to outlive the face, and
    // the face can be made only once the chore and the main camera exist.
    const Engine::SceneObject& _surface;
    const Engine::Camera& _camera = *Engine::Camera::Main();
};

TEST(Chores, AStrokeIsPaintedFromWhereItWasPressedToWhereItWasLetGo)
{
    for (const bool phone : {false, true}) {
        Game game(SceneWith("Fence"), {.phone = phone});
        ASSERT_TRUE(AwaitChore(game));
        const FenceFace face(game);
        const Engine::Vec2 press = face.PixelOf({-1.4f, 0, 0});
        const Engine::Vec2 release = face.PixelOf({0, 0, 0});
        Swipe(game, press, release, 6);
        game.RunFor(0.2f);

        // The two ends are what a brush would lose if it painted only between the positions it
        // sees while moving.
        EXPECT_GT(face.BlueAt(press), 200) << "phone " << phone << ", where it was pressed";
        EXPECT_GT(face.BlueAt(release), 200) << "phone " << phone << ", where it was let go";
    }
}

TEST(Chores, EachPressBeginsAStrokeOfItsOwn)
{
    Game game(SceneWith("Fence"));
    ASSERT_TRUE(AwaitChore(game));
    const FenceFace face(game);
    // Two rows, the second pressed in the frame after the first was let go.
    Swipe(game, face.PixelOf({-1.4f, 0.4f, 0}), face.PixelOf({0, 0.4f, 0}), 6);
    // The pointer jumps back to x = -1.4 here, so a brush that kept the last point of the first
    // row would draw a line across the boards.
    Swipe(game, face.PixelOf({-1.4f, -0.4f, 0}), face.PixelOf({0, -0.4f, 0}), 6);
    game.RunFor(0.2f);

    EXPECT_GT(face.BlueAt(Engine::Vec3(-0.7f, 0.4f, 0)), 200);
    EXPECT_GT(face.BlueAt(Engine::Vec3(-0.7f, -0.4f, 0)), 200);
    // Between the end of one row and the start of the next, the boards stay bare.
    EXPECT_LT(face.BlueAt(Engine::Vec3(-0.7f, 0, 0)), 200);
}

TEST(Chores, ADialoguesCardOverTheFenceTakesTheTapsOnIt)
{
    // Ann speaks while the fence is being painted; the card of her line lies over its lowest boards.
    const char* ann = R"({"name": "Ann", "position": [4, 0, 0], "components": {"BoxCollider": {"size": 0.3},
        "InteractiveObject": {}, "AudioSource": {}, "MessageSender": {}, "DialogueStarter": {"container": {
            "type": "DialogueContainer", "nodes": [],
            "startNode": {"dialogueNodeID": 1, "table": "Lines", "key": 1, "actorKey": 9, "childrenId": []}}}}},)";
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        Game game(SceneWith("Fence", "", ann), {.phone = phone});
        ASSERT_TRUE(AwaitChore(game));
        const Engine::SceneObject& surface = *game.Object("/Chore").Find("Surface");
        // Clicks a point on a widget after making sure that the fence lies behind that pixel.
        // Without that check, a click that missed the boards would also leave them bare and the
        // test would prove nothing. A failed ASSERT leaves only this lambda, and the click is then
        // left out.
        const auto clickOverTheFence = [&](std::string_view name, Engine::Vec2 share) {
            const Engine::Vec2 pixel = PointOn(name, share);
            const auto hit = Engine::PhysicsWorld::Current().CastRay(Engine::Camera::Main()->ScreenPointToRay(pixel));
            ASSERT_TRUE(hit && &hit->collider->Object() == &surface) << name;
            ClickAt(game, pixel);
        };

        game.Get<CodeBase::Dialogue::DialogueStarter>("/Ann").StartDialogue();
        game.Step();
        clickOverTheFence("DialogueView/Card", {0.4f, 0.85f});
        clickOverTheFence("DialogueView/Next", {0.1f, 0.9f});
        game.RunFor(0.2f);

        // Ann's line has no children, so the click on "Next" closes the view. That shows that the
        // click did reach the dialogue.
        EXPECT_FALSE(IsShown("DialogueView"));
        EXPECT_EQ(PaintedTexels(), 0);
    }
}

TEST(Chores, NoChoreTakesAClickWhileItIsStillBeingGiven)
{
    // The written return type keeps this a reference; a deduced one would return the object by
    // value.
    const auto firstWeed = [](Game& game) -> Engine::SceneObject& {
        return game.Object("/Chore").GetInChildren<Weed>()->Object();
    };
    // Where the click goes, the object it must be seen to land on, and whether the chore is as it was.
    const struct {
        std::string_view chore;
        // These are functions of the game because each run builds a new one, and because the
        // camera and the objects are looked up at the moment of use.
        std::function<Engine::Vec3(Game&)> spot;
        std::function<const Engine::SceneObject&(Game&)> aim;
        std::function<bool(Game&)> untouched;
    } chores[] = {
        {"Fence", [](Game& game) { return game.Object("/Chore").Find("Surface")->Position(); },
         [](Game& game) -> const Engine::SceneObject& { return *game.Object("/Chore").Find("Surface"); },
         [](Game&) { return PaintedTexels() == 0; }},
        {"Weeds", [&](Game& game) { return firstWeed(game).ToWorld({0, 0.1f, 0}); }, firstWeed,
         [&](Game& game) { return !firstWeed(game).Find("Progress")->IsActive(); }},
        {"Wood", [](Game& game) { return game.Object("/Chore/LogSpot").ToWorld({0, 0.2f, 0}); },
         [](Game& game) -> const Engine::SceneObject& { return game.Object("/Chore/Swing/Log"); },
         [](Game& game) { return game.Get<Engine::UiImage>("/Chore/Swing/Log/Progress/Bar/Fill").FillAmount() == 0; }},
    };
    for (const auto& [chore, spot, aim, untouched] : chores) {
        for (const bool phone : {false, true}) {
            SCOPED_TRACE(fmt::format("{} on the {}", chore, phone ? "phone" : "desktop"));
            Game game(SceneWith(chore), {.phone = phone});
            const auto pixel = [&] { return Engine::Camera::Main()->WorldToScreenPoint(spot(game)); };
            // The pixel is worked out again on each call, since the camera is still moving and the
            // spot wanders over the screen.
            const auto isAimed = [&] {
                const auto hit =
                    Engine::PhysicsWorld::Current().CastRay(Engine::Camera::Main()->ScreenPointToRay(pixel()));
                return hit && &hit->collider->Object() == &aim(game);
            };
            // As the view swings over from the one who gives the chore.
            ASSERT_TRUE(game.RunUntil([&] { return isAimed() || IsAtChore(); }, 20));
            // The wait above also ends when the chore has begun. In that case the click would come
            // too late to test anything, so the run stops here.
            ASSERT_FALSE(IsAtChore());

            ClickAt(game, pixel());
            // The state is checked only after the chore has begun, so a click that was kept back
            // and applied at the start would be noticed too.
            ASSERT_TRUE(AwaitChore(game));
            EXPECT_TRUE(untouched(game));
        }
    }
}

TEST(Chores, WeedsStayGoneWhenTheChoreIsLeftAndTakenUpAgain)
{
    Game game(SceneWith("Weeds", R"("WeedingTaskComponent": {"clickCount": 2})"));
    ASSERT_TRUE(AwaitChore(game));
    PullWeeds(game, "/Chore", 7);
    // The numbers given to PullWeeds are clicks. At two clicks a weed, 7 clicks remove three weeds
    // and leave a fourth half pulled; 3 of 21 weeds is 14.29%.
    EXPECT_EQ(TextOf("Percent"), "14.29%");

    LeaveChore(game);
    EXPECT_TRUE(game.HasControl());
    EXPECT_FALSE(game.Service<PlayerTaskHandler>().IsPlayerPerformsTask());

    game.player.Use("/Chore/Front5");
    ASSERT_TRUE(AwaitChore(game));
    EXPECT_TRUE(game.Service<PlayerTaskHandler>().IsPlayerPerformsTask());
    // All 21 weeds need 42 clicks. With the 7 from before, these 34 make 41, one short of the end,
    // so the next single click finishes the chore only if the half-pulled weed kept its click
    // while the player was away.
    PullWeeds(game, "/Chore", 34);
    EXPECT_FALSE(game.Object("/Done").IsActive());
    PullWeeds(game, "/Chore", 1);
    EXPECT_TRUE(game.Object("/Done").IsActive());
}

TEST(Chores, AWeedsBarShowsTheClicksBeforeTheLast)
{
    Game game(SceneWith("Weeds", R"("WeedingTaskComponent": {"clickCount": 4})"));
    ASSERT_TRUE(AwaitChore(game));
    // Click n of 4 fills the bar to (n - 1) / 4, so the first shows 0 and the third 0.5. These
    // shares are exact as floats, which is why they can be compared with EXPECT_EQ.
    for (const float share : {0.0f, 0.25f, 0.5f}) {
        PullWeeds(game, "/Chore", 1);
        EXPECT_EQ(game.Get<Engine::UiImage>("/Chore/Front1/Progress/Bar/Fill").FillAmount(), share);
    }
}

TEST(Chores, EachIsFinishedByARewardedAdAndOnlyOnce)
{
    for (const char* chore : {"Fence", "Weeds", "Wood"}) {
        Game game(SceneWith(chore));
        ASSERT_TRUE(AwaitChore(game));
        int completions = 0;
        game.First<TaskComponent>().OnTaskEnded.Subscribe(&game.Object("/Done"), [&] { ++completions; });
        // The first round must complete the chore and the second must change nothing, so the count
        // is 1 after both.
        for (int ad = 0; ad < 2; ++ad) {
            game.hands.Press(Engine::Key::H);
            game.CloseAd();
            game.RunFor(0.5f);
            EXPECT_EQ(completions, 1) << chore;
        }
        EXPECT_TRUE(game.Object("/Done").IsActive()) << chore;
    }
}

TEST(Chores, HastyChopsDoNotCountAndASharpAxeLeadsToTheOtherEnding)
{
    for (const bool sharp : {false, true}) {
        Game game(SceneWith("Wood", R"("WoodChoppingTaskComponent": {"logCount": 2})"));
        ASSERT_TRUE(AwaitChore(game));
        if (sharp)
            game.First<WoodChoppingTaskComponent>().SetAlternativeEnding();

        // Of these five clicks in quick succession only the first counts as a chop. A log takes
        // three chops, so two logs need six.
        for (int click = 0; click < 5; ++click)
            ClickAt(game, Engine::Camera::Main()->WorldToScreenPoint(game.player.AimPoint("/Chore/Swing/Log")));
        game.RunFor(0.5f);
        ChopWood(game, "/Chore", 4);
        // One hasty chop and four proper ones make five: the first log is done and the second is
        // two chops in. The figure counts whole logs, hence 1 of 2.
        EXPECT_EQ(TextOf("Percent"), "50.00%");

        ChopWood(game, "/Chore", 1);
        EXPECT_FALSE(IsShown("Percent"));
        // The sixth chop ends the chore with either axe, but the alternative ending leaves "/Done"
        // off.
        EXPECT_EQ(game.Object("/Done").IsActive(), !sharp);
    }
}

TEST(Chores, AChoppedLogFallsApartInHalvesForAMomentAndTheNextStandsWhole)
{
    Game game(SceneWith("Wood"));
    ASSERT_TRUE(AwaitChore(game));
    // Distance along x from the right edge of the left half to the left edge of the right half. It
    // is near 0 while they touch and grows as they part.
    const auto gap = [&] {
        const auto bounds = [&](std::string_view half) {
            return game.Get<Engine::Renderer>(fmt::format("/Chore/Swing/Log/{}", half)).WorldBounds();
        };
        return bounds("Right").min.x - bounds("Left").max.x;
    };
    EXPECT_NEAR(gap(), 0, 0.005f) << "the halves meet at the cut";

    ChopWood(game, "/Chore", 2);
    // The third and last chop is a bare click, so that the frames right after it can be measured
    // one at a time.
    ClickAt(game, Engine::Camera::Main()->WorldToScreenPoint(game.player.AimPoint("/Chore/Swing/Log")));
    float secondsApart = 0;
    // Adds up the time of the frames in which the halves are clearly apart. Summing seconds rather
    // than frames keeps the check independent of the frame length.
    for (int frame = 0; frame < 120; ++frame, game.Step())
        secondsApart += gap() > 0.3f ? Engine::Time::Delta() : 0;
    EXPECT_GT(secondsApart, 0.3f);
    EXPECT_NEAR(gap(), 0, 0.005f);
}

TEST(Chores, ACatchInMidStrokeEndsTheChoreAndStopsTheBrush)
{
    Game game(SceneWith("Fence"));
    ASSERT_TRUE(AwaitChore(game));
    game.hands.MoveMouseTo({640, 360});
    game.hands.Hold(Engine::MouseButton::Left);
    // The sound must be running first, or its silence after the catch would mean nothing.
    ASSERT_TRUE(game.Get<Engine::AudioSource>("/Chore").IsPlaying());

    // The button is still held and no frame is run before the checks, so the sound, the camera and
    // the percentage must all be gone when this call returns.
    game.Service<CodeBase::Player::IPlayerHandler>().PlayerCaught();
    EXPECT_FALSE(game.Get<Engine::AudioSource>("/Chore").IsPlaying());
    EXPECT_FALSE(game.Get<Engine::VirtualCamera>("/Chore/Camera").IsEnabled());
    EXPECT_FALSE(IsShown("Percent"));
}

TEST(Chores, EachTutorialSaysHowToLeaveAndFitsInEveryLanguage)
{
    for (const bool phone : {false, true}) {
        for (const char* chore : {"Fence", "Weeds", "Wood"}) {
            Game game(SceneWith(chore), {.phone = phone});
            ASSERT_TRUE(AwaitChore(game));
            Engine::Localization& localization = Engine::Localization::Current();
            for (const Engine::Locale& locale : localization.Locales()) {
                localization.Select(locale);
                // A frame passes so that the texts are laid out in the chosen language before they
                // are read and measured.
                game.Step();
                EXPECT_NE(TextOf("Controls/Tutorial").find(TextOf("Controls/Leave")), std::string::npos)
                    << chore << " in " << locale.code;
                // Comparing with an empty string, rather than testing for one, makes a failure
                // print what ClippedTexts found.
                EXPECT_EQ(ClippedTexts(), "") << chore << " in " << locale.code << (phone ? " on a phone" : "");
            }
        }
    }
}

TEST(Chores, ComeInOrderStartOverAtTheEndAndStayOnTheThirdAfterTheExtraLife)
{
    Game game(
        R"([{"name": "Chore", "template": "Chores/Wood", "position": [0, 0, 5], "repeat": {"count": 3, "step": [4, 0, 0]}}])");
    ASSERT_TRUE(AwaitChore(game));
    auto& handler = game.Service<PlayerTaskHandler>();
    std::string order;
    for (int assignment = 0; assignment < 6; ++assignment) {
        // The repeated chores end in 1, 2 and 3, so the last character of the name tells which one
        // is assigned.
        order += handler.PlayerTask()->Object().Name().back();
        if (assignment == 3)
            handler.SetContinueRewarded();
        handler.SetNextTask();
    }
    // The first three assignments are 1, 2, 3 and the fourth starts over at 1. The extra life is
    // set during that fourth one, so the next step leads to 3 and the one after it stays there.
    EXPECT_EQ(order, "123133");
}

} // namespace
} // namespace Tests
