/*
 * Plays the strongbox puzzle by simulated taps and clicks and checks what comes of it: dial
 * values, close-up, completion, remarks and the lid. The box stands either in a Workshop, under
 * /Shop, or in a Game whose scene text comes from StrongboxWith, at /Box. Most tests open the lock
 * first, because the dials are clicked at the pixel where the current view shows them, and then
 * read the LockComponent, a LockPart or the shown widgets.
 */
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/LockInteractive/LockComponent.h"
#include "CodeBase/LockInteractive/LockPart.h"
#include "CodeBase/Tweens/TweenComponent.h"
#include "Engine/Physics/Collider.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Workshop.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace Tests {
namespace {

using namespace CodeBase::LockInteractive;

constexpr char Lock[] = "/Shop/Box/Lock";

// Doubled braces are fmt's escape for literal ones, so just the lone {} inside "combinations" is
// replaced: by one JSON object, by several with commas between them, or by nothing for an empty
// list. The text ends in a comma, so further objects can be appended to it.
std::string StrongboxWith(std::string_view code)
{
    return fmt::format(R"({{"name": "Note", "template": "Puzzles/StrongboxNote"}},
        {{"name": "Box", "template": "Puzzles/Strongbox", "position": [0, 0.8, 1.5], "rotation": [0, 180, 0],
          "arguments": {{"hint": "/Note"}},
          "overrides": {{"Lock": {{"components": {{"LockComponent": {{"combinations": [{}]}}}}}}}}}},)",
                       code);
}

TEST(CodeLock, TheNoteGivesEveryCodeThatTheStrongboxMayChoose)
{
    constexpr std::size_t CodesOfTheStrongbox = 6;
    std::set<LockCode> codes;
    // The loop ends when six different codes have turned up, however many seeds that takes. The
    // assertion stops it after seed 99 if one of them never comes.
    for (std::uint64_t seed = 1; codes.size() < CodesOfTheStrongbox; ++seed) {
        ASSERT_LT(seed, 100u);
        Workshop shop({.seed = seed});
        shop.player.Use("/Shop/Note");
        const LockCode code = ReadNote(shop, "/Shop/Note");
        // A code that an earlier seed already gave is not dialled again.
        if (!codes.insert(code).second)
            continue;
        shop.player.Use(Lock);
        DialCode(shop, "/Shop/Box", code);
        EXPECT_TRUE(shop.IsSolved());
    }
}

TEST(CodeLock, ADialTakesOneClickAtATimeAndOnlyWhileInspected)
{
    Workshop shop({.phone = true});
    const auto& dial = shop.Get<LockPart>("/Shop/Box/Lock/Dial2");
    const int first = dial.CurrentValue();
    int givenUp = 0;
    shop.Get<LockComponent>(Lock).OnDisabled.Subscribe(&shop.Object(Lock), [&] { ++givenUp; });
    shop.Open(Lock);

    // Two taps in a row must move the dial by one digit, not two. The modulo in the check covers a
    // dial that starts on 9, which goes on to (9 + 1) % 10 = 0.
    shop.hands.Tap(PixelOf(dial.Object().Position()));
    shop.hands.Tap(PixelOf(dial.Object().Position()));
    Click(shop, "InspectionView/Close");
    shop.RunFor(1);
    EXPECT_EQ(dial.CurrentValue(), (first + 1) % 10);
    EXPECT_EQ(givenUp, 1);

    // With the lock's own collider out of the way, the tap reaches the dial.
    shop.Get<Engine::Collider>(Lock).SetEnabled(false);
    shop.Get<CodeBase::Interactive::InteractiveObject>(Lock).SetIsActive(false);
    shop.hands.Tap(PixelOf(dial.Object().Position()));
    EXPECT_EQ(dial.CurrentValue(), (first + 1) % 10);
}

TEST(CodeLock, AClickTurnsTheDialOneDigitOnWithoutAJump)
{
    // The box stands turned in the room and is held up close, so the dial's pose in the world is far from its pose on
    // the box; only the latter may be seen to move, about the dial's own axle and one way only.
    Workshop shop;
    Engine::SceneObject& dial = shop.Object("/Shop/Box/Lock/Dial1");
    shop.Open(Lock);
    for (int click = 0; click < 2; ++click) {
        // Taken anew for each click, so that both rounds measure their turn from zero.
        const Engine::Quat before = dial.LocalRotation();
        ClickAt(shop, PixelOf(dial.Position()));
        std::string poses;
        bool isSmooth = true;
        float turned = 0;
        // The step is part of the loop's increment, so the first pose is read before the loop runs
        // a frame and the thirtieth after 29 of them.
        for (int frame = 0; frame < 30; ++frame, shop.Step()) {
            const Engine::Quat pose = dial.LocalRotation();
            // The dial's right axis is its axle and must stay put, while its up axis sweeps
            // through the angle turned. Comparing the two tells a clean turn from a tumble.
            const float tilt = Engine::AngleBetween(before * Engine::Axis::Right, pose * Engine::Axis::Right);
            const float now = Engine::AngleBetween(before * Engine::Axis::Up, pose * Engine::Axis::Up);
            // One digit of ten is 360 / 10 = 36 degrees. Half a degree of slack is allowed on
            // every bound, so an angle that falls from 20 to 19 between frames fails, as does one
            // that overshoots to 37.
            isSmooth = isSmooth && tilt < 0.5f && now > turned - 0.5f && now < 36.5f;
            turned = now;
            poses += fmt::format(" {:.0f} (off the axle {:.0f})", now, tilt);
        }
        EXPECT_TRUE(isSmooth) << "click " << click + 1 << ", degrees turned at each frame:" << poses;
        EXPECT_NEAR(turned, 36, 0.5f) << "click " << click + 1 << ": one digit on";
    }
}

TEST(CodeLock, DialsBeyondTheCodeMayShowAnything)
{
    Game game(ListOf(StrongboxWith(R"({"combination": [4, 2]})")));
    // The code has two digits, so the third dial is asked for the value that it already shows.
    const int third = game.Get<LockPart>("/Box/Lock/Dial3").CurrentValue();
    game.player.Use("/Box/Lock");
    DialCode(game, "/Box", {4, 2, third});
    EXPECT_TRUE(game.Get<LockComponent>("/Box/Lock").IsCompleted());
}

TEST(CodeLock, GivingUpIsRemarkedOnOnceAndSolvingEveryTime)
{
    Game game(ListOf(StrongboxWith(R"({"combination": [1, 2, 3]})") + R"({"components": {"LockMessage": {
        "lockComponent": "/Box/Lock", "messageSender": "/Gameplay/Thoughts",
        "disableMessages": ["Lines/one"], "completeMessage": "Lines/two"}}},)"));
    const auto awaitSilence = [&] { return game.RunUntil([&] { return game.Message().empty(); }); };
    // One line is listed in disableMessages, so the second time of giving up must pass in silence.
    for (const char* remark : {"One", ""}) {
        game.player.Use("/Box/Lock");
        Click(game, "InspectionView/Close");
        game.RunFor(0.5f);
        EXPECT_EQ(game.Message(), remark);
        ASSERT_TRUE(awaitSilence());
    }
    // Complete is called on the component itself, the second time on a lock that is already
    // completed, and the remark must come both times.
    for (int round = 0; round < 2; ++round) {
        game.Get<LockComponent>("/Box/Lock").Complete();
        game.Step();
        EXPECT_EQ(game.Message(), "Two");
        ASSERT_TRUE(awaitSilence());
    }
}

TEST(CodeLock, ASolvedLockWithdrawsItsOfferAndNeverShutsTheLid)
{
    Workshop shop;
    // Makes the solved lock usable again by hand and opens it, which must bring the reward offer
    // back for the next part of the test.
    const auto reopen = [&] {
        shop.RunFor(2);
        shop.Get<CodeBase::Interactive::InteractiveObject>(Lock).SetIsActive(true);
        shop.Open(Lock);
        EXPECT_TRUE(IsShown("HUD/SpecialReward"));
    };
    int givenUp = 0;
    shop.Get<LockComponent>(Lock).OnDisabled.Subscribe(&shop.Object(Lock), [&] { ++givenUp; });
    shop.Open(Lock);
    FinishByAd(shop);

    reopen();
    Click(shop, "InspectionView/Close");
    shop.RunFor(1);
    EXPECT_FALSE(IsShown("HUD/SpecialReward"));
    // Closing the view of a lock that is already solved must not count as giving up.
    EXPECT_EQ(givenUp, 0);

    reopen();
    FinishByAd(shop);
    shop.RunFor(2);
    // The lock has now been completed twice. If completion toggled the lid instead of opening it,
    // the second time would have shut it.
    EXPECT_TRUE(shop.Get<CodeBase::Tweens::TweenComponent>("/Shop/Box/Lid").IsOpen());
}

TEST(CodeLock, ACodeThatDoesNotFitIsReportedAndNeverChosen)
{
    // Each code is paired with a piece of the fault that it must cause. The last one is empty,
    // which leaves the list of combinations without an entry.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"combination": [1, 2, 3, 4]})", "more digits than the lock has dials"},
        {R"({"combination": [1, 12]})", "a digit that dial 2 does not have"},
        {R"({"combination": [1, 2, 3], "codeHints": [{"row": 1, "column": 1}, {"row": 1, "column": 2},
             {"row": 1, "column": 3}, {"row": 1, "column": 4}]})",
         "more hints than there are labels"},
        {"", "combinations: must not be empty"},
    };
    for (const auto& [code, fault] : cases) {
        SCOPED_TRACE(fault);
        EXPECT_THAT(FaultsOfScene(StrongboxWith(code)), testing::HasSubstr(fault));

        // The same scene is then played: the lock must report that it has no code, and a click on
        // a dial must not complete it.
        Game game(ListOf(StrongboxWith(code)));
        EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("no code fits the lock"));
        game.player.Use("/Box/Lock");
        WaitForCloseUp(game);
        ClickAt(game, PixelOf(game.Object("/Box/Lock/Dial1").Position()));
        game.RunFor(0.5f);
        EXPECT_FALSE(game.Get<LockComponent>("/Box/Lock").IsCompleted());
    }

    // Beside a code that fits, one that does not is left out, whatever the seed.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        // The lock has three dials, so the four digits are turned down and 4 2 is the one code
        // left to choose.
        Game game(ListOf(StrongboxWith(R"({"combination": [1, 2, 3, 4]}, {"combination": [4, 2]})")), {.seed = seed});
        EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("the code 1 2 3 4 has more digits"));
        const int third = game.Get<LockPart>("/Box/Lock/Dial3").CurrentValue();
        game.player.Use("/Box/Lock");
        DialCode(game, "/Box", {4, 2, third});
        EXPECT_TRUE(game.Get<LockComponent>("/Box/Lock").IsCompleted());
    }
}

} // namespace
} // namespace Tests
