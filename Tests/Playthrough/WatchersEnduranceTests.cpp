/*
 * Keeps a scripted player provoking the NPCs for half an hour of game time at each of three
 * difficulties, and fails at the first NPC that misbehaves. On every step Truant moves the player
 * or leaves him be, then one Minder per NPC judges where that NPC stands now. Truant reads the
 * NPCs' positions through the minders, so both work on the same objects. The minders are made
 * after the scene has restarted and before it runs on, since they hold references to its NPCs and
 * measure its doors while these are shut.
 */
#include "CodeBase/Configs/Difficulty/IDifficulties.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/NpcBehaviour/Components/DoorComponent.h"
#include "CodeBase/NpcBehaviour/NpcDirector.h"
#include "CodeBase/PlayerTask/PlayerTaskHandler.h"
#include "CodeBase/SceneManagement/ISceneLoadService.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Tests/Support/Watchers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace CodeBase;
using namespace Engine;
using namespace Tests;
using NpcBehaviour::Components::DoorComponent;

namespace {

constexpr int Minutes = 30;

/// Follows one NPC, and says what is wrong with it.
class Minder {
public:
    /// Every door must be shut.
    explicit Minder(SceneObject& npc) : npc(npc)
    {
        // The extents are taken once, so each box goes on marking the doorway after its door has
        // swung away.
        for (const auto& door : World::Current().FindAll<DoorComponent>())
            _doors.emplace_back(door, door->Object().GetInChildren<Collider>()->Extent());
    }

    std::string Complaint()
    {
        const Vec3 position = npc.Position();
        // An NPC whose agent is off is held to be working, so standing still then counts as
        // progress.
        const bool isWorking = !npc.Get<NavigationAgent>()->IsEnabled();
        // The last place moves on only after more than one unit, so pacing to and fro within that
        // distance still counts as stuck after 8 seconds.
        if (isWorking || glm::distance(position, _lastPlace) > 1) {
            _lastPlace = position;
            _lastProgress = Time::Now();
        }
        if (Time::Now() - _lastProgress > 8)
            return "is stuck";
        if (!NavigationWorld::Current().Sample(position, 0.2f))
            return "has left the mesh";

        // A box 0.4 wide round the chest is tested, so brushing the frame with a shoulder is no
        // complaint.
        const Vec3 chest = position + Axis::Up;
        for (const auto& [door, doorway] : _doors) {
            if (!door->Opened() && Touch(doorway, {chest - 0.2f, chest + 0.2f}))
                return "walks through " + door->Object().Path();
        }
        return {};
    }

    SceneObject& npc;

private:
    Vec3 _lastPlace{};
    // Infinity makes the elapsed time negative, so nobody is stuck before the first progress is
    // noted.
    double _lastProgress = Infinity;
    std::vector<std::pair<Ref<DoorComponent>, Bounds>> _doors;
};

/// Works for a while, then pops up all over the inn and its yard, and is always gone just before being caught.
class Truant {
public:
    explicit Truant(Game& game) : _game(game) {}

    void Play(const std::vector<Minder>& minders)
    {
        const auto isNearNpc = [&](Vec3 point, float distance) {
            return std::ranges::any_of(
                minders, [&](const Minder& minder) { return glm::distance(minder.npc.Position(), point) < distance; });
        };
        const auto& chores = _game.Service<PlayerTask::PlayerTaskHandler>();
        const bool isPursued =
            std::ranges::any_of(minders, [](const Minder& minder) { return MindOf(minder.npc).IsBusy(); });
        // The player stays until his time is up. An NPC within 2.2 cuts that short, but not while
        // he performs a task.
        if (Time::Now() < _nextMove && (chores.IsPlayerPerformsTask() || !isNearNpc(_game.player.Position(), 2.2f)))
            return;

        // Set before the choice below, so a task and a jump both get a fresh 10 to 60 seconds.
        _nextMove = Time::Now() + _random.Range(10, 60);
        if (chores.IsPlayerPerformsTask())
            chores.CurrentTask()->EndTask();
        if (!isPursued && _random.Next(4) == 0 && !isNearNpc(_game.player.Position(), 3)) {
            chores.PlayerTask()->Interacted();
            return;
        }
        // The 4 units kept here exceed the 2.2 that drive him off, so a jump does not at once
        // cause the next one.
        Vec3 place = Anywhere();
        while (isNearNpc(place, 4))
            place = Anywhere();
        _game.player.PlaceAt(place);
    }

private:
    /// Mostly indoors, and never in the rooms that are locked.
    Vec3 Anywhere()
    {
        for (;;) {
            // Two wishes in three fall inside the inn, on the floor at height 0 or 3. The rest
            // fall on a square of 38 by 38 at ground level.
            const Vec3 wish = _random.Next(3) > 0
                                  ? Vec3(_random.Range(-7, 7), 3 * _random.Next(2), _random.Range(2, 12))
                                  : Vec3(_random.Range(-19, 19), 0, _random.Range(-19, 19));
            // Height matters here, as the room above the office is allowed. The shed needs no such
            // test, since indoor wishes end at x = 7.
            const bool isInOffice = wish.y == 0 && wish.x > -7.5f && wish.x < -2.5f && wish.z > 7.5f && wish.z < 12.5f;
            const bool isInShed = wish.x > 12.5f && wish.z > -4.5f && wish.z < 0.5f;
            if (const auto spot = NavigationWorld::Current().Sample(wish, 0.2f); spot && !isInOffice && !isInShed)
                return *spot;
        }
    }

    Game& _game;
    RandomGenerator _random{Random::GameStream().Bits()};
    double _nextMove = Time::Now() + 30;
};

class WatchersEndurance : public testing::TestWithParam<int> {};

} // namespace

TEST_P(WatchersEndurance, NobodyGetsStuckLeavesTheMeshOrWalksThroughADoor)
{
    Game game = Game::InScene("Scenes/Day");
    game.Service<Configs::ISettingsProvider>().ChangeDifficulty(
        game.Service<Configs::IDifficulties>().Difficulties().at(GetParam()));
    // The scene is already loaded when the difficulty changes, so it is started afresh under the
    // new one.
    const auto restart = game.Service<SceneManagement::ISceneLoadService>().RestartScene();
    ASSERT_TRUE(game.RunUntil([&] { return restart.IsDone(); }) && game.RunUntilPlaying());

    std::vector<Minder> minders;
    for (const auto& npc : game.Service<NpcBehaviour::NpcDirector>().BehaviourComponents())
        minders.emplace_back(npc->Object());
    game.RunFor(10);
    game.Object("/Watchers/Vase/Fallen").SetActive(true);
    Truant truant(game);
    std::set<std::string> states;

    for (const double end = Time::Now() + Minutes * 60; Time::Now() < end; game.Step()) {
        if (game.IsAdUp())
            game.CloseAd();
        truant.Play(minders);
        for (Minder& minder : minders) {
            const Vec3 at = minder.npc.Position();
            // The assertion ends the test at the first complaint, with the NPC's state and place.
            ASSERT_EQ(minder.Complaint(), "")
                << fmt::format("{} in {} at {:.2f}, {:.2f}, {:.2f} after {:.0f} s", minder.npc.Name(),
                               StateOf(minder.npc), at.x, at.y, at.z, Time::Now());
            // States are sampled on every 30th frame, so a short one can be missed.
            if (Time::Frame() % 30 == 0)
                states.insert(StateOf(minder.npc));
        }
    }

    EXPECT_FALSE(states.contains("CaughtPlayer")) << "a catch would have ended the watch early";
    // The first difficulty has to show only two different states, the others seven, which proves
    // that the player did stir the NPCs up.
    EXPECT_GE(states.size(), GetParam() == 0 ? 2u : 7u);
    for (const auto& door : World::Current().FindAll<DoorComponent>())
        EXPECT_FALSE(door->Opened() && door->Object().Get<Interactive::InteractiveObject>()->IsClosed())
            << door->Object().Path();
}

// The values are indexes into the list of difficulties.
INSTANTIATE_TEST_SUITE_P(Acts, WatchersEndurance, testing::Values(0, 1, 2));
