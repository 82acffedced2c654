/*
 * Drives the whole game with random gestures and checks that it stays playable. For one case and
 * seed, Play prepares a profile, gets past the menu and then alternates bouts of gestures with two
 * checks: that the player can still walk and turn, and that the player and the items are inside
 * the level. The test at the end derives the seeds and hands them to Play. The same seed feeds
 * both the game and the monkey, and it is named in the trace of a failure.
 */
#include "CodeBase/Inventory/InventoryComponent.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "Engine/Core/Clock.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Screen.h"
#include "Tests/Toughness/Monkey.h"
#include "Tests/Toughness/WholeGame.h"

#include <gtest/gtest.h>

#include <iostream>

namespace Tests {
namespace {

using namespace Engine;
using CodeBase::Player::IPlayerHandler;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// At sixty frames a second.
constexpr int FramesPerMinute = 3600;
constexpr int GesturesPerBout = 40;

// The bounds are exclusive, so x = 23.9 is inside and x = 24 is not. A position that is not a
// number fails the comparisons and counts as outside.
bool IsInsideLevel(Vec3 point)
{
    // The gates open on a few steps of road.
    return std::abs(point.x) < 24 && std::abs(point.z) < 24 && point.y > -0.2f && point.y < 9;
}

// Passes at once in a menu or a pause, where IsInLevel is false. Objects that are switched off are
// not judged, wherever they are.
AssertionResult NothingHasLeftTheLevel(WholeGame& game)
{
    if (!game.IsInLevel())
        return AssertionSuccess();
    std::vector<const SceneObject*> objects{&game.Service<IPlayerHandler>().PlayerCharacter().Object()};
    for (const auto& item : World::Current().FindAll<CodeBase::Inventory::InventoryComponent>())
        objects.push_back(&item->Object());
    for (const SceneObject* object : objects) {
        if (const Vec3 at = object->Position(); object->IsActive() && !IsInsideLevel(at))
            return AssertionFailure() << fmt::format("{} is at {}, {}, {}", object->Path(), at.x, at.y, at.z);
    }
    return AssertionSuccess();
}

// Compares the camera's right vector, which a sideways turn changes. The camera is tested again at
// the end, because it may be destroyed while the game runs on.
bool ViewTurns(WholeGame& game)
{
    const Ref<SceneObject> camera = game.Service<IPlayerHandler>().CameraTransform();
    const Vec3 before = camera->Right();
    if (Device::IsMobile())
        game.hands.Drag(Screen::Size() * Vec2(0.5f, 0.99f), Screen::Size() * Vec2(0.7f, 0.99f));
    else
        game.hands.MoveMouseBy({200, 0});
    game.RunFor(0.2f);
    return camera && glm::distance(camera->Right(), before) > 0.01f;
}

bool ViewMoves(WholeGame& game, Vec2 direction)
{
    const Ref<SceneObject> camera = game.Service<IPlayerHandler>().CameraTransform();
    const Vec3 before = camera->Position();
    game.Walk(direction, 0.4f);
    return camera && glm::distance(camera->Position(), before) > 0.1f;
}

/// A wall may be in the way, and a watcher may take the controls again at any moment, hence several tries.
AssertionResult PlayerCanPlayOn(WholeGame& game)
{
    constexpr Vec2 Directions[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // The 24 tries go through the four directions six times; attempt 5 walks along {1, 0}.
    for (int attempt = 0; attempt < 24; ++attempt) {
        if (!game.GainControl())
            return AssertionFailure() << "no way to gain control " << game.Situation();
        // Control is asked for again between walking and turning, since the walk itself runs
        // frames in which it can be lost.
        if (ViewMoves(game, Directions[attempt % 4]) && game.HasControl() && ViewTurns(game))
            return AssertionSuccess();
    }
    return AssertionFailure() << "the player cannot turn or walk " << game.Situation();
}

/// Whether on a phone, the act, and whether by night.
class RandomPlay : public testing::TestWithParam<std::tuple<bool, int, bool>> {
protected:
    // A failed ASSERT ends only this game; the caller still plays its remaining rounds.
    void Play(std::uint64_t seed, int frames)
    {
        const auto [phone, act, night] = GetParam();
        const TemporaryFolder profile;
        // The values are JSON texts within JSON, hence the escaped quotes, and the doubled braces
        // are single ones to fmt. For act 2 the first value reads {"difficultyID":2} once
        // unescaped.
        profile.Write("preferences.json", fmt::format(R"({{"DifficultySettings": "{{\"difficultyID\":{}}}",
            "AdditionalScenesData": "{{\"isNightUnlocked\":true}}"}})",
                                                      act));
        WholeGame game({.profile = &profile, .phone = phone, .seed = seed});
        ASSERT_TRUE(game.ClickWhenUsable(night ? "NightToggle" : "Play"));
        ASSERT_TRUE(game.GainControl()) << game.Situation();
        ASSERT_EQ(World::Current().SceneKey(), night ? "Scenes/Night" : "Scenes/Day");

        Monkey monkey(game, seed);
        const double start = Time::RealNow();
        // Counts frames, not gestures. The end is looked at only between bouts, so the last bout
        // and its checks may run past it.
        for (const auto end = Time::Frame() + frames; Time::Frame() < end;) {
            for (int gesture = 0; gesture < GesturesPerBout; ++gesture) {
                monkey.Act();
                // Taken after each gesture, so that the diary breaks off at the one that logged
                // the error.
                ASSERT_EQ(game.TakeErrors(), "") << monkey.Diary();
            }
            ASSERT_TRUE(PlayerCanPlayOn(game)) << monkey.Diary();
            ASSERT_TRUE(NothingHasLeftTheLevel(game)) << monkey.Diary();
        }
        if (WantsLongRuns())
            std::cout << fmt::format("seed {}: {:.0f} s of play\n", seed, Time::RealNow() - start) << std::flush;
    }
};

// The long run is ten games of five minutes for each of the twelve cases. `--gtest_shuffle` plays other games.
TEST_P(RandomPlay, LogsNoErrorLosesNothingAndAlwaysLetsThePlayerPlayOn)
{
    const auto [phone, act, night] = GetParam();
    const int series = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
    for (int round = 0; round < (WantsLongRuns() ? 10 : 1); ++round) {
        // Each part has its own decimal places, so no two games of a run share a seed: round 3 on
        // a phone, act 2, by night gives 3121, and series 7 makes it 73121. Without shuffling the
        // series is 0 and the seeds repeat from run to run.
        const int seed = series * 10'000 + round * 1000 + phone * 100 + act * 10 + night;
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Play(seed, (WantsLongRuns() ? 5 : 1) * FramesPerMinute);
    }
}

// Gives names such as PhoneAct2Night. They must be unique and made of letters and digits.
std::string NameOf(const testing::TestParamInfo<RandomPlay::ParamType>& info)
{
    const auto [phone, act, night] = info.param;
    return fmt::format("{}Act{}{}", phone ? "Phone" : "Desktop", act, night ? "Night" : "Day");
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Combine(testing::Bool(), testing::Range(0, 3), testing::Bool()),
                         NameOf);

} // namespace
} // namespace Tests
