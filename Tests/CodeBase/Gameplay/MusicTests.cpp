/*
 * Raises the pursuit event by hand and checks that the ambient and chase tracks trade volume, and
 * that a track which has faded out is stopped.
 */
#include "CodeBase/NpcBehaviour/NpcDirector.h"
#include "Engine/Audio/AudioSource.h"
#include "Tests/Support/Game.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

TEST(Music, CrossFadesWithThePursuitAndTurnsBackOnTheWay)
{
    Game game("[]");
    const auto& ambient = game.Get<Engine::AudioSource>("/Gameplay/Music");
    const auto& chase = game.Get<Engine::AudioSource>("/Gameplay/ChaseMusic");
    const auto& pursuit = game.Service<CodeBase::NpcBehaviour::NpcDirector>().OnPursuitStateChanged;
    const float full = ambient.Volume();
    EXPECT_TRUE(ambient.IsPlaying() && !chase.IsPlaying());

    pursuit(true);
    game.RunFor(2);
    pursuit(false);
    game.RunFor(1);
    // Two seconds up and one back leave a net 0.09 moved across, so the two volumes still add up
    // to full.
    EXPECT_NEAR(chase.Volume(), 0.09f, 0.002f);
    EXPECT_NEAR(ambient.Volume(), full - 0.09f, 0.002f);
    EXPECT_TRUE(ambient.IsPlaying() && chase.IsPlaying());

    pursuit(true);
    // Long enough for the fade to run to its end.
    game.RunFor(12);
    EXPECT_TRUE(!ambient.IsPlaying() && chase.IsPlaying());
    EXPECT_NEAR(chase.Volume(), full, 0.01f);

    pursuit(false);
    game.RunFor(12);
    EXPECT_TRUE(ambient.IsPlaying() && !chase.IsPlaying());
}

} // namespace
} // namespace Tests
