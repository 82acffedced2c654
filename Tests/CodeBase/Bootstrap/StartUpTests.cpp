/*
 * Runs the game from its start-up scene to the menu and checks what the root's services do on the
 * way and across later scene changes. Some tests start a Stage of their own, while those on
 * InTheMenu begin once the menu scene is reached. Results are read from the log, the current scene
 * and the platform singletons, which belong to the running stage. Many checks depend on how much
 * time has been run, so the step lengths are part of what is tested.
 */
#include "CodeBase/ADS/AdController.h"
#include "CodeBase/Configs/Scenes/ISceneConfigs.h"
#include "CodeBase/Configs/Settings/Audio/ISfxService.h"
#include "CodeBase/SceneManagement/ISceneLoadService.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/AdManager.h"
#include "Engine/Platform/Notifications.h"
#include "Engine/Rendering/Quality.h"
#include "Engine/UI/CanvasGroup.h"
#include "Tests/Support/BareScenes.h"
#include "Tests/Support/Ears.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace CodeBase;
using testing::HasSubstr;

// Works on a copy of the log and keeps the order of the lines, so callers can check sequence as
// well as number.
std::vector<std::string> LinesWith(const Stage& stage, std::string_view text)
{
    std::vector<std::string> lines = stage.LogLines();
    std::erase_if(lines, [text](const std::string& line) { return line.find(text) == std::string::npos; });
    return lines;
}

TEST(StartUp, LoadsTheRootsUnitsAndPassesThroughTheEmptySceneToTheMenu)
{
    Stage stage(WithBareMenu());
    ASSERT_TRUE(RunUntilScene(stage, "Scenes/Empty"));
    const double emptySince = Engine::Time::RealNow();
    ASSERT_TRUE(RunUntilScene(stage, "Scenes/MainMenu"));

    // Real time is measured from the entry into the empty scene to the entry into the menu, so the
    // stop there must last between 3.45 and 3.55 seconds.
    EXPECT_NEAR(Engine::Time::RealNow() - emptySince, 3.5, 0.05);
    // ElementsAre fixes both order and count: a unit that is added, dropped or moved in the
    // loading sequence fails here.
    EXPECT_THAT(LinesWith(stage, "is started"),
                testing::ElementsAre(
                    "[LOADING] : AudioSettingsService loading is started",
                    "[LOADING] : SettingsProvider loading is started", "[LOADING] : ConfigProxy loading is started",
                    "[LOADING] : SceneConfig loading is started", "[LOADING] : SceneConfig loading is started"));
    EXPECT_TRUE(stage.RunUntil([&] { return !stage.Object("/LoadingScreen").IsActive(); }, 1));
}

TEST(StartUp, AFailedUnitEndsItAndSaysWhy)
{
    // The replaced file has a field that its type does not know, which makes the loading of
    // ConfigProxy fail. The start must then stay in its first scene instead of going on to the
    // menu.
    Stage stage(WithBareMenu({.files = {{"Configs/SfxRepository.json", R"({"type": "SfxRepository", "sfx": []})"}}}));
    stage.RunFor(6);
    EXPECT_EQ(Engine::World::Current().SceneKey(), "Scenes/Startup");
    EXPECT_TRUE(stage.Logged("ConfigProxy is NOT loaded with time"));
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("Configs/SfxRepository.json: sfx: unknown field"));
}

TEST(StartUp, EachSceneStartAppliesTheVolumesAgainButNotTheQualityOrTheLanguage)
{
    Stage stage(Tests::Setup{});
    ASSERT_TRUE(RunUntilScene(stage, "Scenes/MainMenu"));
    stage.RunFor(2);
    auto& mixer = *Engine::AssetLibrary::Current().Load<Engine::AudioMixer>("AudioMixer");
    // These three values are set directly on the engine, past the game's settings services. The
    // restart must therefore bring the volume back from -20 to 0, while the quality level and the
    // language keep what was set here.
    mixer.SetParameter("Master", -20);
    Engine::Quality::SetLevel(2);
    Engine::Localization::Current().Select(Engine::Localization::Current().Locales()[1]);

    stage.Service<SceneManagement::ISceneLoadService>().RestartScene();
    // The current scene was the menu already, so passing through the empty scene first is what
    // shows that the restart took place.
    ASSERT_TRUE(RunUntilScene(stage, "Scenes/Empty"));
    ASSERT_TRUE(RunUntilScene(stage, "Scenes/MainMenu"));
    stage.RunFor(1);
    EXPECT_EQ(mixer.Parameter("Master"), 0);
    EXPECT_EQ(Engine::Quality::Level(), 2);
    EXPECT_EQ(&Engine::Localization::Current().SelectedLocale(), &Engine::Localization::Current().Locales()[1]);
}

class InTheMenu : public testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests below can rely on
    // being in the menu.
    void SetUp() override { ASSERT_TRUE(RunUntilScene(stage, "Scenes/MainMenu")); }

    Stage stage{WithBareMenu()};
    // Must outlive the load that it is handed to, since Leaver keeps a pointer to it across a
    // wait.
    Configs::SceneConfig other{"Fixtures/Nothing"};
};

TEST_F(InTheMenu, ARequestDuringTheFadeOutIsServedAndOneDuringTheTransitIsIgnored)
{
    auto& scenes = stage.Service<SceneManagement::ISceneLoadService>();
    // Three frames in, the loading screen is still fading out from the start-up, which is the
    // moment for the first request.
    stage.Step(3);
    // With game time stopped, the fade and the load have to advance on real time. The scale must
    // be back at 1 once the new scene is up.
    Engine::Time::SetScale(0);
    scenes.LoadScene(other);
    // This request comes while the previous one is under way and must have no effect: the scene
    // reached in the end is Fixtures/Nothing, not the menu.
    scenes.LoadScene(stage.Service<Configs::ISceneConfigs>().MainMenuScene());

    stage.RunFor(2);
    EXPECT_TRUE(stage.Object("/LoadingScreen").IsActive());
    EXPECT_EQ(stage.Get<Engine::CanvasGroup>("/LoadingScreen").Alpha(), 1);
    stage.RunFor(10);
    EXPECT_EQ(Engine::World::Current().SceneKey(), "Fixtures/Nothing");
    EXPECT_EQ(Engine::Time::Scale(), 1);

    scenes.RestartScene();
    stage.RunFor(10);
    // One entry comes from the first load and one from the restart, so the restart reloads the
    // current scene and not the menu.
    EXPECT_EQ(LinesWith(stage, "Entering the scene Fixtures/Nothing").size(), 2u);
}

/// Asks for another scene, and has a wait and a subscription to the root's events under way when its own scene ends.
struct Leaver : Engine::Component {
    // Both the subscription and the code after the wait would raise the counter. The arguments are
    // pointers because the coroutine is suspended while the caller goes on, so what they point to
    // has to live until the load is over.
    Engine::Task<> Leave(SceneManagement::ISceneLoadService* scenes, Configs::SceneConfig* scene, int* calls)
    {
        Engine::Localization::Current().OnLocaleChanged.Subscribe(this, [calls] { ++*calls; });
        co_await scenes->LoadScene(*scene);
        ++*calls;
    }
};

TEST_F(InTheMenu, ALoadOutlivesTheSceneThatAskedForIt)
{
    int calls = 0;
    stage.Object("/Scope").Add<Leaver>().Leave(&stage.Service<SceneManagement::ISceneLoadService>(), &other, &calls);
    stage.RunFor(6);
    // Leaver's scene has ended by now, so this change of language must not reach its subscription.
    // The load itself has to finish although the component that awaited it is gone.
    Engine::Localization::Current().Select(Engine::Localization::Current().Locales()[1]);

    EXPECT_EQ(Engine::World::Current().SceneKey(), "Fixtures/Nothing");
    EXPECT_EQ(calls, 0);
}

TEST_F(InTheMenu, OnlyTheFirstTripToTheBackgroundSchedulesTheInvitation)
{
    // The app goes to the background, returns and goes again; the second trip must not add another
    // notification.
    for (const bool paused : {true, false, true})
        stage.App().SetPaused(paused);

    const auto& scheduled = Engine::Notifications::Current().Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].channel, Engine::Notifications::Current().Channels().at(0).id);
    // Rounding absorbs the moments between scheduling and this check: 3 h 59 min 59 s gives 4
    // here, where a truncating cast would give 3.
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(scheduled[0].fireTime - std::chrono::system_clock::now()).count(),
              4);
}

TEST_F(InTheMenu, ASoundEffectIsLoadedByItsFirstPlayAndHeardAtEach)
{
    Ears ears(stage);
    for (int play = 0; play < 2; ++play) {
        EXPECT_EQ(ears.Listen().Loudness(), 0);
        stage.Service<Configs::ISfxService>().PlaySfx(Configs::SfxType::TakeObject);
        // Right after the first call the load has not been logged yet; by the second play both of
        // its lines are there, and no more than those.
        EXPECT_EQ(LinesWith(stage, "SfxConfig is loaded").size(), play == 0 ? 0u : 2u);
        EXPECT_GT(ears.Listen().Loudness(), 0);
        // Gives the sound time to die away, since the next round begins by expecting silence.
        stage.RunFor(3);
    }
}

// The outcomes gather in one string, so a callback that runs twice, or at the wrong moment,
// changes the text.
TEST_F(InTheMenu, ARewardIsPaidOnceAndOnlyToAnOwnerThatLives)
{
    Engine::AdManager& platform = Engine::AdManager::Current();
    auto& ads = stage.Service<ADS::AdController>();
    Engine::SceneObject& owner = Engine::World::Current().Create("Owner");
    std::string outcomes;
    const auto request = [&] {
        ads.ShowRewarded({&owner, [&] { outcomes += "paid "; }}, {&owner, [&] { outcomes += "unpaid "; }});
    };

    request();
    platform.CloseCard(true);
    // The platform reports completion once more after the card has closed. That must neither pay a
    // second time nor, further down, turn an unpaid ad into a paid one.
    platform.OnRewardedCompleted();
    request();
    platform.CloseCard(false);
    platform.OnRewardedCompleted();
    EXPECT_EQ(outcomes, "paid unpaid ");

    // A second request while the first ad is still up takes its place.
    request();
    // Replacing the first request settles it as unpaid, and closing the card then pays the second
    // one. This gives "unpaid second " after the earlier two outcomes.
    ads.ShowRewarded({&owner, [&] { outcomes += "second "; }}, {});
    platform.CloseCard(true);
    EXPECT_EQ(outcomes, "paid unpaid unpaid second ");

    request();
    // Both callbacks are bound to this object, so once it is destroyed neither of them may run,
    // even though the ad is watched to its end.
    owner.Destroy();
    stage.Step();
    platform.CloseCard(true);
    EXPECT_EQ(outcomes, "paid unpaid unpaid second ");
}

TEST(AdController, WithAdsSwitchedOffItPaysAtOnceAndShowsNothing)
{
    Stage stage(R"([{"name": "HouseAds", "template": "UI/HouseAds"},
                    {"name": "Ads", "components": {"AdController": {"noAds": true}}}])");
    auto& ads = stage.First<ADS::AdController>();
    bool paid = false;
    // The controller stands in a plain scene here, so the test calls Construct itself before using
    // it.
    ads.Construct();
    ads.ShowBanner();
    ads.ShowInterstitial();
    ads.ShowRewarded({&ads, [&] { paid = true; }});

    // No frame runs between the request and this check, so the reward has to be paid within the
    // call.
    EXPECT_TRUE(paid);
    EXPECT_FALSE(Engine::AdManager::Current().IsCardUp());
    EXPECT_FALSE(Engine::AdManager::Current().Banner().visible);
}

} // namespace
} // namespace Tests
