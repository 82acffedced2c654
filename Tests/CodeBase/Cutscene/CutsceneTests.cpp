/*
 * Plays the real intro and some small timelines, and checks subtitles, skipping, looking around
 * and the triggers that start a film. Intro starts the game with altered scene settings, so that
 * the film comes where the menu would and its end leads to an empty scene. Reaching that scene is
 * how a test knows that the film is over. The later tests build their own scenes from text and
 * cover the trigger, the check of timeline names and the reported events.
 */
#include "CodeBase/SceneManagement/LoadingScreen.h"
#include "CodeBase/Timeline/CutsceneHandler.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Timeline/Director.h"
#include "Tests/Support/BareScenes.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Widgets.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Tests {
namespace {

using namespace Engine;

/// The real intro in the main menu's place, leading on to an empty scene called "After".
struct Intro : Stage {
    // The scene settings name the intro as the main menu, so the ordinary start-up leads into it.
    // The constructor returns once the loading screen is gone, so that input and subtitles are not
    // tested behind it.
    explicit Intro(bool phone = false)
        : Stage(Tests::Setup{.files = {{"After.json", R"({"type": "Scene", "objects": []})"},
                                       {"Configs/SceneConfigsRepository.json", R"({"type": "SceneConfigsRepository",
                            "mainMenuScene": {"sceneReference": "Scenes/Intro"}, "gameplayScene": {"sceneReference": "After"},
                            "cutsceneScene": {"sceneReference": "Scenes/Intro"}, "nightScene": {"sceneReference": "After"},
                            "emptyScene": {"sceneReference": "Scenes/Empty"}})"}},
                             .phone = phone})
    {
        EXPECT_TRUE(RunUntilScene(*this, "Scenes/Intro"));
        EXPECT_TRUE(
            RunUntil([this] { return !First<CodeBase::SceneManagement::LoadingScreen>().Object().IsActive(); }));
    }

    Hands hands{*this};
};

TEST(Intro, TellsItsStoryAndTheKeysInEachLanguageThenStartsTheGame)
{
    // Each language gets a new run of the film, and the language is chosen before the first line
    // is awaited.
    for (const std::size_t locale : {0, 1}) {
        Intro intro;
        Localization::Current().Select(Localization::Current().Locales()[locale]);
        // Here the player first meets the two of them, so each line says whose it is.
        const std::pair<const char*, const char*> lines[] = {
            {"introInn", "you"},   {"introBill", "innkeeper"},  {"introPurse", "you"},
            {"introWork", "cook"}, {"introRules", "innkeeper"}, {"introPlan", "you"},
        };
        for (const auto& [key, speaker] : lines) {
            // The expected text is looked up in the current language, so the same list of keys
            // serves both rounds. Since the loop waits for one line after another, a missing or
            // misplaced line fails at its key.
            const std::string line = LocalizedString("Cutscenes", key).Text();
            ASSERT_TRUE(intro.RunUntil([&] { return IsShown("Subtitles") && TextOf("Subtitles/Line") == line; }))
                << key;
            // The speaker and the fit of the texts are read one frame after the line appears.
            intro.Step();
            EXPECT_EQ(TextOf("Subtitles/Speaker"), LocalizedString("Speakers", speaker).Text()) << key;
            EXPECT_EQ(ClippedTexts(), "");
        }
        ASSERT_TRUE(intro.RunUntil([] { return IsShown("Keys"); }));
        intro.Step();
        EXPECT_EQ(ClippedTexts(), "");
        intro.RunFor(10);
        EXPECT_TRUE(RunUntilScene(intro, "After"));
    }
}

TEST(Intro, IsSkippedByTheKeyOrTheButton)
{
    for (const bool phone : {false, true}) {
        Intro intro(phone);
        // The key or the button is used twice before the next scene is expected.
        for (int time = 0; time < 2; ++time)
            phone ? Click(intro, "Skip") : intro.hands.Press(Key::E);
        EXPECT_TRUE(RunUntilScene(intro, "After"));
    }
}

TEST(Intro, LetsThePlayerLookAroundWithinLimits)
{
    Intro intro;
    for (const float way : {1.0f, -1.0f}) {
        // Vec2 with one number moves both axes alike, 9000 pixels in all, far enough to reach the
        // limits. The second round starts at the first one's limits and has to cross the whole
        // range.
        for (int frame = 0; frame < 30; ++frame)
            intro.hands.MoveMouseBy(Vec2(300 * way));
        const Vec3 angles = ToEuler(Camera::Main()->Object().Rotation());
        // The vertical axis turns against the mouse: upward and downward limits are 40 degrees,
        // while the sideways ones are 60 and follow the mouse's sign.
        EXPECT_NEAR(SignedAngle(angles.x), -40 * way, 0.1f);
        EXPECT_NEAR(SignedAngle(angles.y), 60 * way, 0.1f);
    }
}

TEST(Intro, TurnsAsFarForOneSweepOfTheMouseAtAnyFrameRate)
{
    // 200 pixels to the right, in a second of 60 frames and in one of 20 longer frames.
    const auto yawAfterASecond = [](int framesASecond) {
        Intro intro;
        const float frame = 1.0f / static_cast<float>(framesASecond);
        intro.SetFrameSeconds(frame);
        // The sum is 200 pixels at either rate: 60 steps of about 3.33 or 20 steps of 10.
        for (int step = 0; step < framesASecond; ++step)
            intro.hands.MoveMouseBy({200 * frame, 0});
        return SignedAngle(ToEuler(Camera::Main()->Object().Rotation()).y);
    };
    const float atSixty = yawAfterASecond(60);
    // Without this check a camera that did not turn at all would pass the comparison below.
    EXPECT_GT(atSixty, 1);
    EXPECT_NEAR(yawAfterASecond(20), atSixty, 0.01f);
}

TEST(CutsceneStartTrigger, NeedsAnUnbrokenStayOfThePlayerAndFiresOnce)
{
    // The zone's box reaches 2 m to each side of its centre at z = 10. The crate lies inside it
    // from the start and must not count as the player, or the film would begin during the first
    // visit.
    Game game(R"([{"name": "Crate", "position": [0, 1, 10], "components": {"BoxCollider": {"size": 0.2}}},
        {"name": "Overlay", "template": "UI/CutsceneOverlay", "arguments": {"hideOnStart": false}},
        {"name": "Zone", "position": [0, 1, 10], "components": {
            "BoxCollider": {"size": 4, "isTrigger": true}, "Director": {"bindings": {"Overlay": "/Overlay"}},
            "CutsceneStarter": {"tableReference": "Films", "tableEntryReference": "short"},
            "CutsceneStartTrigger": {"cutsceneStarter": "."}}}])",
              {.files = {{"Strings/Films.json",
                          R"({"type": "AssetTable", "entries": {"short": {"en": "Short", "de": "Short"}}})"},
                         {"Short.json", R"({"type": "Timeline", "length": 1, "tracks": [{"type": "SubtitleTrack",
                            "binding": "Overlay", "clips": [{"length": 0.2, "subtitle": "Cutscenes/pots"}]}]})"}}});
    const auto playsWithin = [&](float seconds) {
        return game.RunUntil([&] { return game.Get<Director>("/Zone").IsPlaying(); }, seconds);
    };

    // Each visit starts outside the zone and then lasts 4.8 seconds without a start. If the time
    // of both visits were added up, the film would begin during the second one.
    for (int visit = 0; visit < 2; ++visit) {
        game.player.PlaceAt({0, 0, 0});
        game.RunFor(0.5f);
        game.player.PlaceAt({1, 0, 10});
        EXPECT_FALSE(playsWithin(4.8f));
    }
    // The second stay now passes from 4.8 to 5.2 seconds, and the film has to start in between.
    EXPECT_TRUE(playsWithin(0.4f));
    game.RunFor(1.5f);
    EXPECT_EQ(TextOf("Subtitles/Line"), "Pots for life") << "a line outlasts its clip";
    EXPECT_FALSE(IsShown("Subtitles/Speaker")) << "a line without a speaker names nobody";
    // The player is still in the zone and stays for longer than the wait took, yet the film must
    // not play again.
    EXPECT_FALSE(playsWithin(6));
}

TEST(CutsceneStarter, TheCheckNamesTheFieldThatNamesAWrongTimeline)
{
    // The first three cases misspell the table or the entry, in two separate fields or in the
    // combined one; the last gives no name at all.
    const std::pair<std::string, std::string> cases[] = {
        {R"("tableReference": "Timeline", "tableEntryReference": "Intro")",
         R"(CutsceneStarter.tableReference: no table "Timeline")"},
        {R"("tableReference": "Timelines", "tableEntryReference": "Intr")",
         R"(CutsceneStarter.tableEntryReference: the table "Timelines" has no entry "Intr")"},
        {R"("_localizedTimeline": "Timelines/Intr")",
         R"(CutsceneStarter._localizedTimeline: the table "Timelines" has no entry "Intr")"},
        {"", "CutsceneStarter._localizedTimeline: names no timeline"},
    };
    for (const auto& [fields, fault] : cases) {
        const std::string faults = FaultsOfScene(R"({"name": "Film", "components": {"Director": {},
            "CutsceneStarter": {)" + fields + "}}},");
        EXPECT_THAT(faults, testing::HasSubstr("/Film: " + fault)) << fields;
        // The faults are separated by line breaks, so a count of 0 means that exactly one was
        // reported and a single mistake is not blamed on two fields.
        EXPECT_EQ(std::ranges::count(faults, '\n'), 0) << faults;
    }
}

TEST(CutsceneHandler, ReportsItsStartAndItsEnd)
{
    Stage stage(
        R"([{"components": {"Director": {"timeline": {"type": "Timeline", "length": 1}}, "CutsceneHandler": {}}}])");
    auto& handler = stage.First<CodeBase::Timeline::CutsceneHandler>();
    std::string heard;
    handler.OnCutsceneStarted.Subscribe(&handler, [&] { heard += "start "; });
    handler.OnCutsceneEnded.Subscribe(&handler, [&] { heard += "end"; });

    handler.StartCutscene();
    // The timeline lasts 1 second: at 0.9 the end must not have been reported, and at 1.9 it must
    // have been, once.
    stage.RunFor(0.9f);
    EXPECT_EQ(heard, "start ");
    stage.RunFor(1);
    EXPECT_EQ(heard, "start end");
}

} // namespace
} // namespace Tests
