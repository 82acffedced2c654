/*
 * Runs the whole program into failures while it loads a level or starts up, and checks what the
 * player reads and how they get out. The level tests unlock the night in a profile, give the stage
 * replacement scene files, press Play and wait for the Failure panel. Leaving the panel by its
 * button or by Escape must bring back the menu. A failure at start-up has no menu to go back to,
 * so there the run has to end with status 1.
 */
#include "Engine/Platform/AdManager.h"
#include "Engine/Platform/Device.h"
#include "Engine/UI/CanvasGroup.h"
#include "Tests/Support/BareScenes.h"
#include "Tests/Support/Widgets.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using Engine::Key;
using testing::HasSubstr;

// The inner document is a text within the outer one, so its quotes need backslashes; the raw
// literal hands them on unchanged.
constexpr char NightUnlocked[] = R"({"AdditionalScenesData": "{\"isNightUnlocked\":true}"})";

// The objects are pasted between the brackets as they come: several need commas between them, and
// an empty text gives a scene without objects.
std::string Scene(std::string_view objects)
{
    return R"({"type": "Scene", "objects": [)" + std::string(objects) + "]}";
}

/// The real program at its menu. Play leads to a level of the test's making; the night is unlocked and empty.
class Menu : public Stage {
public:
    // The profile is passed by address. The fixture owns it and outlives the menus made in a test
    // body.
    Menu(const TemporaryFolder& profile, std::map<std::string, std::string> files, bool phone = false)
        : Stage(Setup{.files = std::move(files), .profile = &profile, .phone = phone})
    {
        // A constructor cannot use ASSERT, which returns from its function, so a menu that never
        // comes is recorded here and the test goes on.
        EXPECT_TRUE(ReachesTheMenu());
    }

    // Also used after a failure, to check that the way back has ended.
    [[nodiscard]] bool ReachesTheMenu()
    {
        // Play by itself is not enough, because the wait must last until the loading screen has
        // gone as well.
        return RunUntil([] { return IsShown("Play") && !IsShown("LoadingScreen"); });
    }

    /// Play, and past the ad that comes before the day unless it is to stay up.
    [[nodiscard]] bool PlayUntilTheFailureShows(bool closeTheCard = true)
    {
        // The card is looked for right after the click, before the wait for the panel. With
        // closeTheCard false an open card stays up together with the failure.
        Click(*this, "Play");
        if (closeTheCard && Engine::AdManager::Current().IsCardUp())
            Engine::AdManager::Current().CloseCard(false);
        return RunUntil([] { return IsShown("Failure"); });
    }
};

class SceneFailure : public testing::Test {
protected:
    // The file has to be there before a Menu starts the program, so it is written ahead of the
    // test body.
    void SetUp() override { profile.Write("preferences.json", NightUnlocked); }

    std::map<std::string, std::string> WithLevel(std::string level, std::map<std::string, std::string> files = {})
    {
        files.emplace("Scenes/Intro.json", std::move(level));
        files.emplace("Scenes/Night.json", Scene(""));
        return files;
    }

    TemporaryFolder profile;
};

TEST_F(SceneFailure, ABrokenLevelSaysItsFirstFaultAndTheMenuWorksAfter)
{
    const struct {
        std::string level;
        std::map<std::string, std::string> files;
        std::string fault;
    } cases[] = {
        {R"({"type": "Scene", "objects": [{"name": "Door")", {}, "Scenes/Intro.json: parse error at line 1"},
        {Scene(R"({"name": "Door", "template": "Props/Dor"})"), {}, R"(/Door: template: no asset "Props/Dor")"},
        {Scene(R"({"name": "Door", "components": {"Dor": {}}})"), {}, "/Door: Dor: unknown type of component"},
        {Scene(R"({"name": "Door", "components": {"AudioSource": {"volume": "loud"}}})"),
         {},
         "/Door: AudioSource.volume: expected a number, found a text"},
        {Scene(R"({"name": "Door", "components": {"Renderer": {"parts": [{"box": [1, 2, 0.1], "material": "Oka"}]}}})"),
         {},
         R"(/Door: Renderer.parts[0].material: no asset "Oka")"},
        // Read as written, but its scope cannot be built: nothing would ever start the level.
        {Scene(R"({"name": "Scope", "components": {"EmptyScope": {"parent": "BootstrapScop"}}})"),
         {},
         "Scenes/Intro.json: /Scope: EmptyScope: the parent scope BootstrapScop does not exist"},
        // The level itself is sound, but a panel that its start puts up is not.
        {Scene(R"({"template": "Level/Gameplay"})"),
         {{"UI/DialogueView.json", R"({"type": "Template", "components": {"Dor": {}}})"}},
         "UI/DialogueView.json: /DialogueView: Dor: unknown type of component"},
    };
    for (const auto& [level, files, fault] : cases) {
        // Each case starts the program anew, so no fault or scene is carried over from the case
        // before.
        Menu menu(profile, WithLevel(level, files));
        ASSERT_TRUE(menu.PlayUntilTheFailureShows()) << level;
        EXPECT_EQ(TextOf("Failure/Card/LevelFailed"), "This level could not be loaded");
        EXPECT_THAT(TextOf("Failure/Card/Fault"), HasSubstr(fault));
        EXPECT_THAT(menu.TakeErrors(), HasSubstr(fault));
        EXPECT_EQ(ClippedTexts(), "") << level;
        EXPECT_TRUE(RunUntilScene(menu, "Scenes/Empty")) << "what there was of the level goes on behind the overlay";

        Click(menu, "Failure/Card/Back");
        ASSERT_TRUE(menu.ReachesTheMenu()) << level;
        // The second Play goes to the empty night scene instead of the broken level, which shows
        // that scenes can still be loaded after a failure.
        Click(menu, "NightToggle");
        Click(menu, "Play");
        EXPECT_TRUE(RunUntilScene(menu, "Scenes/Night")) << level;
        // Arriving in the scene does not yet prove that the loading screen lets go of it.
        EXPECT_TRUE(menu.RunUntil([] { return !IsShown("LoadingScreen"); })) << level;
    }
}

TEST_F(SceneFailure, EscapeOrATapLeadsBack)
{
    for (const bool phone : {false, true}) {
        Menu menu(profile, WithLevel(Scene(R"({"name": "Door", "components": {"Dor": {}}})")), phone);
        ASSERT_TRUE(menu.PlayUntilTheFailureShows());
        // The fault is expected here and its text is checked elsewhere, so the errors are taken
        // and dropped.
        menu.TakeErrors();
        if (phone)
            Click(menu, "Failure/Card/Back");
        else
            menu.hands.Press(Key::Escape);
        menu.Step(2);
        // Two steps after leaving, the loading screen must still be opaque; a lower alpha would
        // let the scene behind it flash up on the way to the menu.
        EXPECT_EQ(menu.Get<Engine::CanvasGroup>("/LoadingScreen").Alpha(), 1) << "the overlay blinked";
        EXPECT_TRUE(menu.ReachesTheMenu()) << phone;
    }
}

TEST_F(SceneFailure, TheEscapeThatClosesAnAdCardLeavesTheFailureShown)
{
    Menu menu(profile, WithLevel(Scene(R"({"name": "Door", "components": {"Dor": {}}})")));
    ASSERT_TRUE(menu.PlayUntilTheFailureShows(false));
    menu.TakeErrors();
    ASSERT_TRUE(Engine::AdManager::Current().IsCardUp());

    // With the card over the panel, one Escape may close just the card. The steps that follow give
    // a press that was wrongly passed on time to take the panel away.
    menu.hands.Press(Key::Escape);
    EXPECT_FALSE(Engine::AdManager::Current().IsCardUp());
    menu.Step(3);
    EXPECT_TRUE(IsShown("Failure"));
    // With the card gone, the same key now leads back to the menu.
    menu.hands.Press(Key::Escape);
    EXPECT_TRUE(menu.ReachesTheMenu());
}

TEST(StartUpFailure, SaysWhyAndEndsWithAFailingStatusByQuitOrByClosingTheWindow)
{
    for (const bool closeTheWindow : {false, true}) {
        // A plain Stage is used because Menu would wait for a Play button that this start never
        // reaches.
        Stage stage(
            WithBareMenu({.files = {{"Configs/SfxRepository.json", R"({"type": "SfxRepository", "sfx": []})"}}}));
        ASSERT_TRUE(stage.RunUntil([] { return IsShown("Failure"); }));
        EXPECT_EQ(TextOf("Failure/Card/GameFailed"), "The game could not start");
        EXPECT_THAT(TextOf("Failure/Card/Fault"), HasSubstr("Configs/SfxRepository.json: sfx: unknown field"));
        EXPECT_FALSE(IsShown("Failure/Card/Back"));
        stage.TakeErrors();

        if (closeTheWindow) {
            // What a closed window asks for.
            Engine::Device::Quit();
        } else {
            stage.hands.Press(Key::Escape);
            EXPECT_TRUE(Engine::Device::QuitRequested());
        }
        // Quitting has been requested on both paths by now, so Run returns, and its 1 tells the
        // caller that the start failed.
        EXPECT_EQ(stage.App().Run(), 1) << closeTheWindow;
    }
}

} // namespace
} // namespace Tests
