/*
 * Opens the settings over different states of play and checks what the player can do after closing
 * them. A state is set up through the player state handler and the interactive system, the same
 * two services that activities use, without opening a real activity. Control is read from the
 * game, and interaction is tested by a tap on the Bubble straight ahead, which vanishes when used.
 * A second test changes two camera settings and expects them to work without a restart.
 */
#include "CodeBase/Interactive/IInteractiveSystem.h"
#include "CodeBase/Player/IPlayerFactory.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "Engine/Cameras/FollowAim.h"
#include "Engine/Core/Clock.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::Interactive::IInteractiveSystem;
using CodeBase::Player::IPlayerStateHandler;
using Engine::Key;

/// Straight ahead, and gone once it has been used.
constexpr char Bubble[] = R"([{"name": "Bubble", "position": [0, 1.6, 1.5], "components": {"BoxCollider": {},
    "InteractiveObject": {}, "InteractiveObjectEvent": {"onInteracted": [{"call": "SetActive", "with": false}]}}}])";

TEST(InGameSettings, StopTimeAndAfterwardsLeaveThePlayerAsTheActivityUnderneathDid)
{
    using Act = void (*)(IPlayerStateHandler&, IInteractiveSystem&);
    const Act nothing = [](auto&, auto&) {};
    const Act chore = [](auto& state, auto&) { state.SetUiState(true); };
    // Unlike a chore, an inspection also switches interaction off, so the two switches have to be
    // restored independently of each other.
    const Act inspection = [](auto& state, auto& interaction) {
        state.SetUiState(true);
        interaction.SetActive(false);
    };
    // Gives up the UI state only after the blend, so control is still due to return when the
    // settings open over it.
    const Act closing = [](auto& state, auto&) {
        state.SetUiState(true);
        state.DeactivateUiStateWhenBlended({});
    };
    const Act end = [](auto& state, auto& interaction) {
        state.SetUiState(false);
        interaction.SetActive(true);
    };
    // `before` runs ahead of the settings and `meanwhile` while they are open. The two flags are
    // what must hold after closing, so a change made underneath wins over the state found on
    // opening.
    const struct {
        const char* name;
        Act before, meanwhile;
        bool control, interaction;
    } cases[] = {
        {"in play", nothing, nothing, true, true},
        {"in a chore", chore, nothing, false, true},
        {"in an inspection", inspection, nothing, false, false},
        {"while an activity blends back", closing, nothing, true, true},
        {"an activity ends underneath", inspection, end, true, true},
        {"an activity begins underneath", nothing, inspection, false, false},
    };

    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Game game(Bubble);
        auto& state = game.Service<IPlayerStateHandler>();
        auto& interaction = game.Service<IInteractiveSystem>();

        test.before(state, interaction);
        game.hands.Press(Key::Escape);
        test.meanwhile(state, interaction);
        // A second Escape must neither close the settings nor upset the remembered state: the
        // pointer is still there and time stands still.
        game.hands.Press(Key::Escape);
        game.RunFor(1);
        ASSERT_TRUE(game.HasPointer());
        EXPECT_EQ(Engine::Time::Scale(), 0);

        Click(game, "SettingsView/Close");
        game.CloseAd();
        game.RunFor(1);
        // The click on Close must not have gone through to the Bubble behind the view.
        EXPECT_TRUE(game.Object("/Bubble").IsActive());
        EXPECT_EQ(Engine::Time::Scale(), 1);
        EXPECT_EQ(game.HasControl(), test.control);
        game.player.Tap();
        // A tap removes the Bubble only if interaction is on. In a chore that is so even though
        // the player has no control.
        EXPECT_EQ(game.Object("/Bubble").IsActive(), !test.interaction);
    }
}

TEST(InGameSettings, DampingAndSensitivityApplyAtOnce)
{
    Game game("[]");
    // Turns the player by the same mouse movement at each call and returns the angle, so results
    // before and after the change can be compared.
    const auto degreesTurned = [&] {
        const Engine::Vec3 before = game.player.Eye().Forward();
        game.hands.MoveMouseBy({100, 0});
        return Engine::AngleBetween(before, game.player.Eye().Forward());
    };
    const float turnBefore = degreesTurned();
    EXPECT_EQ(game.First<Engine::FollowAim>().Damping(), 0);

    game.hands.Press(Key::Escape);
    Click(game, "SettingsView/Damping");
    // Clicks near the right end of the slider, at 95 percent of its width, for a clearly higher
    // sensitivity.
    ClickAt(game, PointOn("SettingsView/Sensitivity", {0.95f, 0.5f}));
    Click(game, "SettingsView/Close");
    game.CloseAd();

    EXPECT_GT(game.First<Engine::FollowAim>().Damping(), 0);
    EXPECT_GT(degreesTurned(), turnBefore * 1.5f);
}

} // namespace
} // namespace Tests
