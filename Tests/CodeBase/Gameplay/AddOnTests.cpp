/*
 * Checks small components that are added to objects: messages, sounds and events on use,
 * collecting, crows that take off, and heads that turn to the player. The scenes are short JSON
 * texts with only the objects concerned. Most tests act through the player of a Game, while the
 * crows need only a Stage. Effects that may happen once are reset or waited out before the second
 * try, so that a repetition would show.
 */
#include "CodeBase/Collectibles/ICollectibleSystem.h"
#include "CodeBase/Gameplay/Interactive/Components/ClosedObjectMessage.h"
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/ParticleEmitter.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/SceneText.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using Engine::AudioSource;

TEST(AddOns, AClosedObjectSpeaksRattlesAndRaisesItsEventOnce)
{
    Game game(ListOf(R"({"name": "Sign"},)" + BoxInReach("Door", 0, R"("AudioSource": {},
        "ClosedObjectMessage": {"messageSender": "/Gameplay/Thoughts", "closedSound": "Sounds/Locked"},
        "ClosedInteractionEvent": {"once": true, "onTried": [{"target": "/Sign", "call": "SetActive", "with": false}]},
        "InteractiveObjectMessage": {"messageSender": "/Gameplay/Thoughts", "message": "Lines/one"})",
                                                         true)));
    game.player.Use("/Door");
    // The closed message has no key yet, and the text meant for the open object must stay silent
    // too; otherwise "One" would appear here.
    EXPECT_EQ(game.Message(), "");
    EXPECT_TRUE(game.Get<AudioSource>("/Door").IsPlaying());
    EXPECT_FALSE(game.Object("/Sign").IsActive());

    // Shown again so that a second run of the event, which is marked as once, would be noticed.
    game.Object("/Sign").SetActive(true);
    game.Get<CodeBase::Gameplay::Interactive::Components::ClosedObjectMessage>("/Door").SetMessageKey("Lines", "two");
    game.player.Use("/Door");
    EXPECT_EQ(game.Message(), "Two");
    EXPECT_TRUE(game.Object("/Sign").IsActive());
}

TEST(AddOns, AnOpenObjectSpeaksEveryTimeAndSoundsOnce)
{
    Game game(ListOf(BoxInReach("Bell", 0, R"("AudioSource": {},
        "InteractionSound": {"clip": "Sounds/Locked", "playOnce": true},
        "InteractiveObjectMessage": {"messageSender": "/Gameplay/Thoughts", "message": "Lines/one"})")));
    for (const bool isFirstUse : {true, false}) {
        game.player.Use("/Bell");
        EXPECT_EQ(game.Message(), "One");
        EXPECT_EQ(game.Get<AudioSource>("/Bell").IsPlaying(), isFirstUse);
        // Lets the first sound run out. Otherwise it could still be playing at the second use and
        // pass for a new one.
        game.RunFor(3);
    }
}

TEST(AddOns, UsingACollectibleCollectsIt)
{
    Game game(R"([{"template": "Collectibles/Pipe", "position": [0, 0, 2]}])");
    game.player.Use("/Pipe");
    EXPECT_TRUE(game.Service<CodeBase::Collectibles::ICollectibleSystem>().HasCollectedItem(4));
    EXPECT_FALSE(game.Object("/Pipe").IsActive());
}

TEST(AddOns, CrowsTakeOffFromAPerchAfterEachPause)
{
    Stage stage(R"([{"name": "Perch", "position": [3, 4, 5]},
        {"name": "Crows", "components": {"AudioSource": {"clip": "Sounds/Crows"},
            "ParticleEmitter": {"parts": [{"box": 1}], "burst": 3},
            "CrowsEffect": {"_playInterval": [5, 10], "_fxSource": ".", "_fxSystem": ".", "_fxPlayPoints": ["/Perch"]}}}])");
    const auto& flock = stage.Get<Engine::ParticleEmitter>("/Crows");
    for (int flight = 0; flight < 3; ++flight) {
        const double start = Engine::Time::Now();
        // The time is taken from before the old crows vanish, so from the second flight on it
        // spans one burst to the next.
        ASSERT_TRUE(stage.RunUntil([&] { return flock.ParticleCount() == 0; }));
        ASSERT_TRUE(stage.RunUntil([&] { return flock.ParticleCount() == 3; }, 11));
        // Accepts 4.9 to 10.1 seconds, which is the interval of 5 to 10 with a tenth to spare at
        // both ends.
        EXPECT_NEAR(Engine::Time::Now() - start, 7.5, 2.6);
        EXPECT_TRUE(stage.Get<AudioSource>("/Crows").IsPlaying());
    }
    // With a single perch the random choice has one outcome, so the place is known.
    EXPECT_EQ(stage.Object("/Crows").Position(), Engine::Vec3(3, 4, 5));
}

TEST(AddOns, AHeadFollowsOnlyAPlayerWhoIsNearAndInFront)
{
    Game game(R"([{"name": "Guest", "position": [0, 0, -3], "children": [{"name": "Head", "position": [0, 1.6, 0]}],
        "components": {"Animator": {"head": "Head"}, "LookAtPlayer": {}}}])");
    // Seen from the guest at z = -3, the first and third places lie diagonally in front, about 4.2
    // away. The second is behind by one unit, and the last lies in the same direction as the first
    // but about 12.7 away.
    const std::pair<Engine::Vec3, bool> cases[] = {
        {{3, 0, 0}, true}, {{3, 0, -4}, false}, {{-3, 0, 0}, true}, {{9, 0, 6}, false}};
    for (const auto& [position, isFollowed] : cases) {
        game.player.PlaceAt(position);
        game.RunFor(1.5f);
        const float turn = game.Object("/Guest/Head").Forward().x;
        // The x of the forward vector gives the side of the turn: about 0.65 towards the player's
        // side, or 0 once the head looks straight ahead again.
        EXPECT_NEAR(turn, isFollowed ? 0.65f * glm::sign(position.x) : 0, 0.1f) << position.x << ", " << position.z;
    }
}

} // namespace
} // namespace Tests
