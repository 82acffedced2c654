/*
 * Checks what the HUD shows and where, on desktop and phone and in the game's languages. Some
 * tests drive the HUD through HudProxy and the player's state, others through clicks, and they
 * read the result from the widgets on screen. The layout tests put up many widgets together, go
 * through the locales and look for clipped texts or for rectangles that overlap.
 */
#include "CodeBase/Collectibles/ICollectibleSystem.h"
#include "CodeBase/Configs/Difficulty/IDifficulties.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "Engine/Host/Options.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/UiImage.h"
#include "Engine/UI/UiNode.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::Hud::HudProxy;

// The widget must be on screen, as the result of the search is used without a check.
Engine::Rect RectOf(std::string_view name)
{
    return Engine::UiNode::Of(*FindShown(name)).ScreenRect();
}

// Edges that only touch do not count: a rectangle that ends at 100 and one that begins at 100 do
// not overlap.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(Hud, TheControlsShowOnlyOutsideTheUiStateAndWhileUnlocked)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        Game game("[]", {.phone = phone});
        auto& state = game.Service<CodeBase::Player::IPlayerStateHandler>();
        auto& controls = game.Service<HudProxy>().MobileInput();
        const auto expectShown = [&](bool shown, const char* when) {
            // Each device has its own control to show, so the other one must stay hidden
            // throughout.
            EXPECT_EQ(IsShown("TouchControls"), shown && phone) << when;
            EXPECT_EQ(IsShown("Crosshair"), shown && !phone) << when;
        };

        expectShown(true, "at the start");
        state.SetUiState(true);
        // The UI state and the lock are lifted one at a time, in both orders, because either of
        // them alone has to keep the controls hidden.
        controls.SetLock(false);
        expectShown(false, "unlocked in the UI state");
        controls.SetLock(true);
        state.SetUiState(false);
        expectShown(false, "locked");
        controls.SetLock(false);
        expectShown(true, "unlocked in play");
    }
}

TEST(Hud, ThePhonesButtonsCrouchAndPause)
{
    Game game("[]", {.phone = true});

    Click(game, "TouchControls/Crouch");
    game.Step();
    EXPECT_TRUE(game.First<CodeBase::Player::Components::PlayerCharacter>().IsSitting());

    // The second round shows that pausing still works after the settings have been closed once.
    for (int round = 0; round < 2; ++round) {
        Click(game, "TouchControls/Pause");
        game.Step();
        ASSERT_TRUE(IsShown("SettingsView"));
        Click(game, "SettingsView/Close");
        game.CloseAd();
    }
}

TEST(Hud, TheWinnerViewShowsTheEndingAndItsTime)
{
    Game game("[]");
    auto& view = game.Service<HudProxy>().WinnerView();
    view.Show();

    // Fractions are cut and not rounded: 725.6 seconds are 12 minutes and 5 seconds. Hours start
    // over after a day: 90000 seconds are 25 hours and read as 01.
    for (const auto& [seconds, text] : {std::pair{725.6f, "00:12:05"}, {90000.0f, "01:00:00"}}) {
        // The total comes before the ending's own number, so 5 and 2 are shown as "2/5".
        view.Construct({"Hud", "ending"}, seconds, 5, 2, nullptr);
        EXPECT_EQ(TextOf("WinnerView/Time"), text);
    }
    EXPECT_EQ(TextOf("WinnerView/Number"), "2/5");
    EXPECT_EQ(TextOf("WinnerView/Description"), "Ending");
}

TEST(Hud, TheCollectibleCountShowsFoundOverTotalUntilTheFirstHideIsDue)
{
    Game game("[]");
    auto& collectibles = game.Service<CodeBase::Collectibles::ICollectibleSystem>();
    EXPECT_FALSE(IsShown("Collected"));

    collectibles.OnItemCollected(10, 3);
    EXPECT_EQ(TextOf("Collected/Count"), "3/10");
    game.RunFor(2);
    collectibles.OnItemCollected(10, 4);
    EXPECT_EQ(TextOf("Collected/Count"), "4/10");
    // The second notice comes at 2 seconds and does not extend the first: the count is still up at
    // 2.9 seconds and gone at 3.1.
    game.RunFor(0.9f);
    EXPECT_TRUE(IsShown("Collected"));
    game.RunFor(0.2f);
    EXPECT_FALSE(IsShown("Collected")) << "the first notice's hide ends the second";
}

// The countdown comes up whatever the player is doing, and a hint stays up until its step is done. The middle of the
// view is where the player looks, and where a marker that the player walks towards stands.
TEST(Hud, TheHintsWordsStayClearOfTheAdBreakCountdownTheButtonsAndTheMiddleOfTheView)
{
    const struct {
        bool phone;
        int width, height;
    } screens[] = {{false, 1280, 720}, {false, 1024, 768}, {true, 1280, 720}, {true, 2400, 1080}, {true, 1600, 1200}};
    for (const auto& [phone, width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (phone ? " phone" : ""));
        Game game("[]", {.phone = phone, .adjust = [&](Engine::Options& options) {
                             options.width = width;
                             options.height = height;
                         }});
        game.Service<CodeBase::Configs::ISettingsProvider>().ChangeDifficulty(
            game.Service<CodeBase::Configs::IDifficulties>().Difficulties().front());
        // By this time the countdown to the ad break is on screen.
        game.RunFor(117.5f);
        ASSERT_TRUE(IsShown("AdTimerView"));

        // What else may be up with a hint: an activity's button and a count of collectibles.
        auto& hints = game.Service<HudProxy>().HintView();
        hints.HideHintBtn();
        hints.ShowSpecialRewardBtn();
        game.Object("/HUD/SafeArea/Collected").SetActive(true);
        Engine::Localization& localization = Engine::Localization::Current();
        for (const Engine::Locale& locale : localization.Locales()) {
            localization.Select(locale);
            // The texts are fetched after the locale is selected, since Text gives a plain string
            // that would stay in the old language. The step below lets the layout follow before it
            // is measured.
            hints.ShowHint(Engine::LocalizedString("Hints", "findBlade").Text(),
                           Engine::LocalizedString("Places", "redBedroomChest").Text());
            game.Step();
            EXPECT_EQ(ClippedTexts(), "") << locale.code;

            const Engine::Rect words = RectOf("HintPanel");
            const float middle = static_cast<float>(width) / 2;
            // The words must lie wholly to one side of a band that reaches a tenth of the width
            // each way from the middle. At 1280 wide it runs from 512 to 768.
            EXPECT_TRUE(words.max.x < middle - width / 10.0f || words.min.x > middle + width / 10.0f) << locale.code;
            for (const char* other : {"AdTimerView/Plate", "Collected", "SpecialReward", "Pause"}) {
                // Not all of these are up on every screen, and RectOf works only on those that
                // are.
                if (IsShown(other))
                    EXPECT_FALSE(Overlap(words, RectOf(other))) << other << " in " << locale.code;
            }
        }
    }
}

TEST(Hud, TheCrosshairAnswersForTheViewThatItIsDrawnOver)
{
    // Swept across a lever in reach, a little in every frame: whenever the ring shows, a click would use what it is on.
    Game game(R"([{"name": "Lever", "position": [0, 1.6, 1.5],
        "components": {"BoxCollider": {"size": 0.2}, "InteractiveObject": {}}}])");
    const Engine::UiImage& ring = *FindShown("Crosshair")->Get<Engine::UiImage>();
    const Engine::SceneObject& lever = game.Object("/Lever");
    // Starts to the left of the lever, whose near edge is at -0.1, so the ring can be read in its
    // idle colour before the sweep.
    game.player.LookAt(Engine::Vec3(-0.6f, 1.6f, 1.5f));
    game.RunFor(0.5f);
    const Engine::Color idle = ring.Color();

    int framesOnLever = 0;
    for (int frame = 0; frame < 40; ++frame) {
        game.hands.MoveMouseBy({4, 0});
        // The ray is cast from the camera as it stands after the mouse has moved, so a ring that
        // answers for the frame before would differ at the lever's edges.
        const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(Engine::Screen::Size() * 0.5f);
        const auto hit = Engine::PhysicsWorld::Current().CastRay(ray, 2);
        const bool isOnLever = hit && &hit->collider->Object() == &lever;
        EXPECT_EQ(ring.Color() != idle, isOnLever) << "frame " << frame;
        framesOnLever += isOnLever;
    }
    // Without this the test would also pass if the sweep missed the lever and the ring never
    // changed.
    EXPECT_GT(framesOnLever, 0);
}

TEST(Hud, EveryTextFitsInEveryLanguage)
{
    Game game("[]");
    auto& hud = game.Service<HudProxy>();
    // Puts up views that would not normally be seen together, so that one pass through the
    // languages covers their texts.
    hud.HintView().ShowSpecialRewardBtn();
    hud.HintView().ShowAcceptPanel();
    hud.AdditionalLifeView().Show();
    hud.WinnerView().Show();
    game.Object("/HUD/SafeArea/Collected").SetActive(true);
    game.Object("/HUD/SafeArea/ReachMarker").SetActive(true);
    // Long enough for the button that declines the extra life, which comes about two seconds after
    // its view, to be measured too.
    game.RunFor(2.1f);

    Engine::Localization& localization = Engine::Localization::Current();
    for (const Engine::Locale& locale : localization.Locales()) {
        localization.Select(locale);
        game.Step();
        EXPECT_EQ(ClippedTexts(), "") << locale.code;
    }
}

} // namespace
} // namespace Tests
