#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Endings/CutsceneEnding.h"
#include "CodeBase/Endings/ISceneEndingHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Template.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Widgets.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace CodeBase;
using testing::HasSubstr;

constexpr char AllEndings[] = R"([{"template": "Level/Endings"}])";

// Searches the stored text itself, so it depends on the flag being written without a space after
// the colon. With nothing stored the search fails and the night counts as locked.
bool IsNightSaved()
{
    return Engine::Preferences::Current().Get("AdditionalScenesData").find("\"isNightUnlocked\":true") !=
           std::string::npos;
}

TEST(Endings, EachPlaysAVoicedCutsceneAndThenShowsItsCard)
{
    // Eight cutscenes lead to seven cards, since PotsInnkeeper and PotsCook share number 5.
    const struct {
        std::string name;
        const char* title;
        const char* number;
        bool unlocksNight;
    } endings[] = {
        {"FrontGate", "Out the front", "1", true},      {"CartGate", "By the cart gate", "2", true},
        {"PaidInFull", "Paid in full", "3", false},     {"MasterOfTheAxe", "Master of the axe", "4", false},
        {"PotsInnkeeper", "Pots for life", "5", false}, {"PotsCook", "Pots for life", "5", false},
        {"Midwinter", "Midwinter", "6", false},         {"LanternNight", "Lantern night", "7", false},
    };
    for (const auto& [name, title, number, unlocksNight] : endings) {
        SCOPED_TRACE(name);
        // A new game for each ending: the third one expects no saved night although the first two
        // have saved it, so nothing may carry over.
        Game game(AllEndings);
        EXPECT_FALSE(IsShown("Subtitles"));

        game.Get<Cutscene::CutsceneStarter>("/Endings/" + name).Play();
        EXPECT_TRUE(game.Service<Endings::ISceneEndingHandler>().HasEndingStarted());
        game.RunFor(2);
        EXPECT_NE(TextOf("Subtitles/Line"), "");
        EXPECT_TRUE(game.Get<Engine::AudioSource>("/Endings/Stage/Voice").IsPlaying());
        EXPECT_FALSE(IsShown("InventoryView") || IsShown("WinnerView") || game.HasControl());

        ASSERT_TRUE(game.RunUntil([] { return IsShown("WinnerView"); }, 15));
        game.Step(5);
        EXPECT_FALSE(IsShown("Subtitles"));
        EXPECT_EQ(TextOf("WinnerView/Description"), title);
        // The pattern allows one optional space on either side of the slash, so both "1/7" and "1
        // / 7" match.
        EXPECT_THAT(TextOf("WinnerView/Number"), testing::ContainsRegex(number + std::string(" ?/ ?7")));
        EXPECT_EQ(IsNightSaved(), unlocksNight);
    }
}

TEST(Endings, EachLineOfTheCutsceneNamesItsSpeakerInEitherLanguage)
{
    for (const std::size_t locale : {0, 1}) {
        Game game(AllEndings);
        auto& localization = Engine::Localization::Current();
        // The language has to be selected before the expected texts are looked up below, because
        // those are compared with what the cutscene shows in that language.
        localization.Select(localization.Locales()[locale]);
        game.Get<Cutscene::CutsceneStarter>("/Endings/PotsCook").Play();
        for (const auto& [key, speaker] : {std::pair{"potsCook1", "cook"}, std::pair{"potsCook2", "you"}}) {
            const std::string line = Engine::LocalizedString("Cutscenes", key).Text();
            // The two lines are awaited in the order in which they are spoken. The speaker is read
            // as soon as the line appears, while both belong together.
            ASSERT_TRUE(game.RunUntil([&] { return IsShown("Subtitles") && TextOf("Subtitles/Line") == line; }, 8))
                << key;
            EXPECT_EQ(TextOf("Subtitles/Speaker"), Engine::LocalizedString("Speakers", speaker).Text()) << key;
        }
    }
}

TEST(Endings, TheCheckRefusesANumberThatTheEndingCardCannotCountTo)
{
    // Builds a scene from the gameplay and endings templates and overrides one value in each. The
    // count comes first in the text, hence the swapped order of the arguments to format. An empty
    // result means that the check found no fault.
    const auto faultsWith = [](int number, int count) {
        return FaultsOfScene(
            fmt::format(R"({{"template": "Level/Gameplay", "overrides": {{"Registrars": {{"components": {{
                "EndingRegistrar": {{"sceneEndingData": {{"endingsCount": {}}}}}}}}}}}}},
            {{"template": "Level/Endings", "overrides": {{"FrontGate": {{"components": {{
                "CutsceneEnding": {{"endingNumber": {}}}}}}}}}}},)",
                        count, number));
    };
    // Where the designer wrote the number, and not at the registrar, which only gathers the endings.
    const std::string fault = "Checked.json: /Endings/FrontGate: CutsceneEnding.endingNumber: must be from 1 to 7,";
    EXPECT_THAT(faultsWith(8, 7), HasSubstr(fault + " the `endingsCount` of the scene's EndingRegistrar, or the "
                                                    "ending card reads \"Ending 8/7\""));
    // Zero breaks the lower bound, so only the common start of the message is compared, without
    // the part about "Ending 8/7".
    EXPECT_THAT(faultsWith(0, 7), HasSubstr(fault));
    // The upper bound is inclusive, and the next case shows that it follows `endingsCount`: 8 is
    // refused with a count of 7 but accepted with a count of 8.
    EXPECT_EQ(faultsWith(7, 7), "");
    EXPECT_EQ(faultsWith(8, 8), "");
}

TEST(Endings, AViewWithoutTheGamesCodeShowsNoOverlayOfTheirs)
{
    // As the viewer shows a scene: no component of the game runs, so none can hide what the data shows.
    Stage stage("[]");
    // Set before the template is instantiated, so that the limit already applies when the endings
    // come into the world.
    Engine::World::Current().LimitTo([](const Engine::Component&) { return false; });
    Engine::World::Current().Instantiate(*Engine::AssetLibrary::Current().Load<Engine::Template>("Level/Endings"));
    for (const auto& ending : Engine::World::Current().FindAll<Endings::CutsceneEnding>()) {
        SCOPED_TRACE(ending->Object().Path());
        EXPECT_FALSE(ending->Object().Find("Overlay")->IsActiveInHierarchy());
    }
    // Without this count the loop above would also pass if it had found no endings at all.
    EXPECT_EQ(Engine::World::Current().FindAll<Endings::CutsceneEnding>().size(), 8u);
}

TEST(Endings, InTheInnTheStandInsReplaceTheWatchersUntilARestart)
{
    for (const char* scene : {"Scenes/Day", "Scenes/Night"}) {
        Game game = Game::InScene(scene);
        game.RunFor(15);
        game.Get<Cutscene::CutsceneStarter>("/Endings/PotsCook").Play();
        game.Step();
        EXPECT_TRUE(game.Object("/Endings/Stage/Cook").IsActiveInHierarchy());
        EXPECT_FALSE(game.Object("/Watchers/Cook").IsActiveInHierarchy());
        ASSERT_TRUE(game.RunUntil([] { return IsShown("WinnerView"); }, 15));

        Click(game, "WinnerView/Restart");
        game.Step(5);
        // The restart may or may not bring up an ad, so it is closed only if there is one.
        if (game.IsAdUp())
            game.CloseAd();
        ASSERT_TRUE(game.RunUntilPlaying());
        EXPECT_TRUE(game.Object("/Watchers").IsActive());
    }
}

TEST(Endings, TheNightNeedsAnEndingThatGrantsItAndMoreThanTheEasiestAct)
{
    // The night is saved only when both conditions hold: act 0 fails despite the grant, act 1
    // fails without it, and acts 1 and 2 succeed with it.
    for (const auto& [act, granted, saved] :
         {std::tuple(0, true, false), {1, false, false}, {1, true, true}, {2, true, true}}) {
        Game game(AllEndings);
        game.Service<Configs::ISettingsProvider>().DifficultySettings().difficultyID = act;
        // PaidInFull saves no night when its cutscene is played, so here the grant can come only
        // from the explicit call to UnlockAdditional.
        auto& ending = game.Get<Endings::CutsceneEnding>("/Endings/PaidInFull");
        if (granted)
            ending.UnlockAdditional();
        ending.End();
        game.Step(5);
        EXPECT_TRUE(IsShown("WinnerView"));
        EXPECT_EQ(IsNightSaved(), saved) << act;
    }
}

TEST(Endings, SkippingShowsTheCardWithAStoppedClockAndAPointerThatStays)
{
    Game game(AllEndings);
    // Puts the clock just past a minute, so the card reads 01:01 or little more. The check for
    // "01:0" leaves room for the frames in between.
    game.RunFor(61);
    game.Get<Cutscene::CutsceneStarter>("/Endings/Midwinter").Play();
    game.Step(5);
    Click(game, "Skip");
    ASSERT_TRUE(IsShown("WinnerView"));
    EXPECT_FALSE(IsShown("Skip"));
    const std::string time = TextOf("WinnerView/Time");
    EXPECT_THAT(time, HasSubstr("01:0"));

    // Stands for another activity that gives up the UI state late. The card must keep the pointer
    // all the same.
    game.Service<Player::IPlayerStateHandler>().SetUiState(false);
    game.RunFor(5);
    EXPECT_TRUE(game.HasPointer());
    // A second End must not take the time anew, although five more seconds have been run.
    game.Get<Endings::CutsceneEnding>("/Endings/Midwinter").End();
    EXPECT_EQ(TextOf("WinnerView/Time"), time);
}

} // namespace
} // namespace Tests
