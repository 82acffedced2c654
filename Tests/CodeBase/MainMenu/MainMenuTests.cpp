/*
 * Runs the real menu on a temporary profile and checks its choices, sounds, looks, links and
 * layout as a player would meet them. Menu builds the program with empty scenes behind it and
 * waits out the loading screen, while the MainMenu fixture holds the profile folder that carries
 * preferences from one run to the next. Tests that need saved progress write the preferences file
 * first and only then start the menu. Two tests use a bare Stage instead, one to catch the loading
 * screen as it fades and one to draw real frames.
 */
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/AdManager.h"
#include "Engine/Platform/Links.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/PostVolume.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UiImage.h"
#include "Tests/Support/BareScenes.h"
#include "Tests/Support/Counts.h"
#include "Tests/Support/Ears.h"
#include "Tests/Support/Eyes.h"
#include "Tests/Support/Hands.h"
#include "Tests/Support/Widgets.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using testing::HasSubstr;

// The saved value is itself JSON text inside a JSON string. The raw literal keeps the backslashes,
// so the inner quotes reach the file escaped.
constexpr char NightUnlocked[] = R"({"AdditionalScenesData": "{\"isNightUnlocked\":true}"})";
constexpr char AllCollected[] = R"({"CollectibleData": "{\"collectedItems\":[1,2,3,4,5,6]}"})";

/// The real program at its menu. The scenes that it leads to are empty.
class Menu : public Stage {
public:
    explicit Menu(const TemporaryFolder& profile, bool phone = false, std::map<std::string, std::string> files = {})
        : Stage(Setup{.files = WithEmptyScenes(std::move(files)), .profile = &profile, .phone = phone})
    {
        // Waits until the overlay is gone, so that a test's first click meets the menu and not the
        // loading screen.
        EXPECT_TRUE(RunUntil([] { return IsShown("Play") && !IsShown("LoadingScreen"); }));
    }

    // Answers by the night volume, and on the way expects that exactly one of the two volumes is
    // enabled and that the dusk image is opaque by night and fully transparent by day. Each call
    // is thus also a check that the three agree.
    bool LooksLikeNight() const
    {
        EXPECT_NE(Get<PostVolume>("/Look/Day").IsEnabled(), Get<PostVolume>("/Look/Night").IsEnabled());
        EXPECT_EQ(FindShown("Dusk")->Get<UiImage>()->Color().a, Get<PostVolume>("/Look/Night").IsEnabled() ? 1 : 0);
        return Get<PostVolume>("/Look/Night").IsEnabled();
    }

    SceneObject& Tile(std::size_t index) const { return *FindShown("Tiles")->Children().at(index); }

    // Click finds widgets by name, so the tile is first given a name that carries its index.
    void ClickTile(std::size_t index)
    {
        Tile(index).SetName(fmt::format("Tile{}", index));
        Click(*this, Tile(index).Name());
    }

private:
    static std::map<std::string, std::string> WithEmptyScenes(std::map<std::string, std::string> files)
    {
        // A map's insert leaves existing keys alone, so an Intro or Night scene passed in by a
        // test takes precedence over the empty one.
        files.insert({{"Scenes/Intro.json", Nothing}, {"Scenes/Night.json", Nothing}});
        return files;
    }

    static constexpr char Nothing[] = R"({"type": "Scene", "objects": []})";
};

class MainMenu : public testing::Test {
protected:
    static std::string Saved(std::string_view key) { return Preferences::Current().Get(key); }

    // The test framework builds a new fixture for each test, so saved choices pass between the
    // menus of one test but not from one test to another.
    TemporaryFolder profile;
};

TEST_F(MainMenu, TakesAClickWhileTheLoadingScreenFadesFromIt)
{
    // The menu shows through the overlay as it fades out, and a player clicks what they see.
    Stage menu(Tests::Setup{.profile = &profile});
    // Waits for the frames in which both are shown and the overlay is more than half faded. Menu
    // cannot be used here, since its constructor waits until the overlay is gone.
    ASSERT_TRUE(menu.RunUntil([&] {
        return IsShown("Play") && IsShown("LoadingScreen") &&
               FindShown("LoadingScreen")->Get<CanvasGroup>()->Alpha() < 0.5f;
    }));
    Click(menu, "SelectAct");
    EXPECT_TRUE(IsShown("Acts"));
    EXPECT_FALSE(IsShown("Play"));
}

TEST_F(MainMenu, EveryChoiceIsKeptForTheNextRun)
{
    {
        // The block ends this menu before a second one starts on the same profile, so whatever the
        // second shows must have come from what was saved.
        Menu menu(profile);
        Click(menu, "SelectAct");
        EXPECT_FALSE(IsShown("Play"));
        EXPECT_EQ(TextOf("Act"), "Market day");
        Choose(menu, "Act", 2);
        EXPECT_THAT(TextOf("Acts/Description"), HasSubstr("Attempts: 2"));
        Click(menu, "Back");

        Click(menu, "Settings");
        EXPECT_FALSE(IsShown("MainMenu"));
        Click(menu, "Music");
        Click(menu, "Damping");
        // The drag goes to the far corner of the screen, well past the slider, which leaves the
        // handle at its highest value, the 15 checked after the restart.
        Drag(menu, PointOn("Handle"), Screen::Size());
        Choose(menu, "Graphics", 1);
        Choose(menu, "Language", 1);
        // The two captions are joined, so one comparison covers both. "Mittel" is already German,
        // although the graphics level was chosen before the language.
        EXPECT_EQ(TextOf("Graphics") + TextOf("Language"), "MittelDeutsch");
        Click(menu, "Close");
        Click(menu, "SelectAct");
        EXPECT_EQ(TextOf("Act"), "Volles Haus");
        EXPECT_THAT(TextOf("Acts/Description"), HasSubstr("Versuche: 2"));
    }
    Menu menu(profile);
    auto& settings = menu.Service<CodeBase::Configs::ISettingsProvider>();
    EXPECT_EQ(settings.DifficultyConfig().DifficultyID(), 2);
    EXPECT_EQ(settings.InputSettings().lookSensX, 15);

    Click(menu, "Settings");
    EXPECT_TRUE(IsShown("Music/Off"));
    EXPECT_TRUE(IsShown("Sounds/On"));
    EXPECT_TRUE(IsShown("Damping/On"));
    EXPECT_EQ(FindShown("Sensitivity")->Get<Slider>()->Value(), 15);
    EXPECT_EQ(TextOf("Graphics") + TextOf("Language"), "MittelDeutsch");
}

// A player who cannot read the language in use must still find their own in the list.
TEST_F(MainMenu, EachLanguageIsNamedInItsOwnTongue)
{
    Menu menu(profile);
    Click(menu, "Settings");
    const auto& languages = *FindShown("Language")->Get<Dropdown>();
    EXPECT_THAT(languages.Options(), testing::ElementsAre("English", "Deutsch"));
    Choose(menu, "Language", 1);
    EXPECT_THAT(languages.Options(), testing::ElementsAre("English", "Deutsch"));
}

TEST_F(MainMenu, EachSwitchSilencesItsOwnSounds)
{
    Menu menu(profile);
    Ears ears(menu);
    // Flips one switch in the settings, closes them, and then lets two seconds pass before
    // anything is listened to.
    const auto flip = [&](const char* toggle) {
        for (const char* widget : {"Settings", toggle, "Close"})
            Click(menu, widget);
        menu.RunFor(2);
    };
    // Night is locked on a new profile, so the toggle answers with a warning sound. With the music
    // off, this is the one sound being listened for.
    const auto warningIsHeard = [&] {
        Click(menu, "NightToggle");
        return ears.Listen().Loudness() > 0;
    };

    // The order matters: music goes off first, so that the warning can be heard alone, then the
    // sounds go off, and last the music returns while the sounds stay off. Each loudness can then
    // have just one source.
    flip("Music");
    EXPECT_EQ(ears.Listen().Loudness(), 0);
    EXPECT_TRUE(warningIsHeard());
    flip("Sounds");
    EXPECT_FALSE(warningIsHeard());
    flip("Music");
    EXPECT_GT(ears.Listen().Loudness(), 0);
}

TEST_F(MainMenu, ALockedNightIsRefusedWithAWarningAndTheGameStartsByDayBehindAnAd)
{
    Menu menu(profile, true);
    EXPECT_THAT(Saved("AdditionalScenesData"), HasSubstr(R"("isNightUnlocked":false)"));
    EXPECT_TRUE(IsShown("Banner"));

    Click(menu, "NightToggle");
    const SceneObject& warning = *FindShown("NightWarning");
    EXPECT_TRUE(warning.Get<AudioSource>()->IsPlaying());
    EXPECT_FALSE(menu.LooksLikeNight());
    // The warning must be fully opaque within 1 second and later fade out completely by itself.
    EXPECT_TRUE(menu.RunUntil([&] { return warning.Get<CanvasGroup>()->Alpha() == 1; }, 1));
    EXPECT_TRUE(menu.RunUntil([&] { return warning.Get<CanvasGroup>()->Alpha() == 0; }));

    Click(menu, "Play");
    EXPECT_EQ(AdManager::Current().Card(), AdType::Interstitial);
    Click(menu, "AdScreen");
    // By now the loading screen should cover the menu, so this click must come to nothing.
    Click(menu, "Settings");
    EXPECT_FALSE(IsShown("SettingsView")) << "the loading screen let a click through";
    EXPECT_TRUE(RunUntilScene(menu, "Scenes/Intro"));
    EXPECT_FALSE(IsShown("Banner"));
}

TEST_F(MainMenu, AnUnlockedNightChangesTheLookAndIsStartedWithKeys)
{
    // Written before the menu is built, so that the program finds the night unlocked when it
    // starts.
    profile.Write("preferences.json", NightUnlocked);
    Menu menu(profile);
    // The third click leaves the menu at night, which is why the start by keys below leads to the
    // Night scene.
    for (const bool night : {true, false, true}) {
        Click(menu, "NightToggle");
        EXPECT_EQ(menu.LooksLikeNight(), night);
    }
    Hands hands(menu);
    hands.Press(Key::DownArrow);
    hands.Press(Key::Enter);
    EXPECT_TRUE(AdManager::Current().IsCardUp());
    EXPECT_TRUE(RunUntilScene(menu, "Scenes/Night"));
}

TEST_F(MainMenu, OnlyACollectedTileShowsItsPictureAndOpens)
{
    profile.Write("preferences.json", R"({"CollectibleData": "{\"collectedItems\":[3]}"})");
    Menu menu(profile);
    Click(menu, "Collection");
    const auto pictureOf = [&](std::size_t index) {
        return menu.Tile(index).Find("Picture")->Get<UiImage>()->Picture()->Key();
    };
    // Tiles are counted from zero, so the collected item 3 is the tile at index 2. Index 5 was not
    // collected and shows the locked picture.
    EXPECT_EQ(pictureOf(2), "Pictures/Collectibles/Horseshoe");
    EXPECT_EQ(pictureOf(5), "Pictures/Collectibles/Locked");

    menu.ClickTile(5);
    EXPECT_FALSE(IsShown("Overview"));
    menu.ClickTile(2);
    EXPECT_EQ(TextOf("Overview/Name"), "Horseshoe");
    Click(menu, "Overview/Name");
    EXPECT_FALSE(IsShown("Overview"));
    Click(menu, "Close");
    EXPECT_FALSE(IsShown("CollectiblesView"));
}

TEST_F(MainMenu, TheCollectionAndTheActsTellTheCountsOfTheirData)
{
    // Four collectibles fewer than the inn has, and acts of five attempts and of one.
    Menu menu(profile, false,
              {{"Configs/CollectiblesRepository.json", R"({"type": "CollectiblesRepository", "items": [
                    {"id": 1, "name": "coinName", "description": "coinDescription", "sprite": "Pictures/Collectibles/Coin"},
                    {"id": 6, "name": "watchName", "description": "watchDescription", "sprite": "Pictures/Collectibles/Watch"}]})"},
               {"Configs/DifficultyConfigsRepository.json", R"({"type": "DifficultyConfigsRepository", "difficulties": [
                    {"difficultyID": 0, "name": "Acts/quietName", "description": "Acts/quietDescription", "passiveBots": true},
                    {"difficultyID": 1, "name": "Acts/marketName", "description": "Acts/marketDescription", "attemptsCount": 5},
                    {"difficultyID": 2, "name": "Acts/fullName", "description": "Acts/fullDescription", "attemptsCount": 1}]})"}});
    // These are the numbers expected in each act's description. The first act sets no
    // attemptsCount, and its text must name no number at all.
    const std::vector<std::string> attempts[] = {{}, {"5"}, {"1"}};
    for (const Locale& locale : Localization::Current().Locales()) {
        SCOPED_TRACE(locale.name);
        // The language is changed while the menu runs, so the counts must be filled into each
        // translation afresh.
        Localization::Current().Select(locale);
        Click(menu, "Collection");
        EXPECT_THAT(CountsIn(TextOf("CollectiblesView/About")), testing::ElementsAre("2"));
        Click(menu, "Close");

        Click(menu, "SelectAct");
        for (int act = 0; act < 3; ++act) {
            Choose(menu, "Act", act);
            EXPECT_EQ(CountsIn(TextOf("Acts/Description")), attempts[act]) << TextOf("Act");
        }
        Click(menu, "Back");
    }
}

TEST_F(MainMenu, LinksOpenTheirPages)
{
    Menu menu(profile);
    Click(menu, "Privacy");
    ClickAt(menu, PointOn("OtherGames/Row", {0.85f, 0.5f}));
    EXPECT_EQ(TextOf("GameLink"), "Hen Race");
    // The matcher fixes the order as well, and fails if any further page was opened.
    EXPECT_THAT(Links::Current().Opened(),
                testing::ElementsAre("https://example.org/tiptoe/privacy", "https://example.org/games/deep-fishing"));
}

TEST_F(MainMenu, IsDrawnGlossyOverASceneThatDarkensByNight)
{
    profile.Write("preferences.json", NightUnlocked);
    Stage stage(InWindow({.profile = &profile}));
    // Long frames, since each one is really drawn.
    for (int frame = 0; frame < 100 && (!IsShown("Play") || IsShown("LoadingScreen")); ++frame)
        stage.App().Frame(Clock::LongestFrame);
    // Each call looks at the stage afresh, so colours taken before and after a click can be
    // compared.
    const auto colorAt = [&](glm::ivec2 pixel) { return Glance(stage).At(pixel.x, pixel.y).ToColor(); };
    const Vec2 sky = Screen::Size() * Vec2(0.36f, 0.8f);

    const Color play = colorAt(PointOn("Play", {0.1f, 0.5f}));
    EXPECT_GT(play.g, play.r + 0.1f);
    // Adds up the three channels a tenth of the way across the button. Heights 0.8 and 0.2 compare
    // its upper half with its lower.
    const auto lightness = [&](float height) {
        const Color color = colorAt(PointOn("Play", {0.1f, height}));
        return color.r + color.g + color.b;
    };
    EXPECT_GT(lightness(0.8f), lightness(0.2f) + 0.05f) << "the gloss lies on the button's top half";
    EXPECT_GT(colorAt(sky).b, 0.6f);
    Click(stage, "NightToggle");
    EXPECT_LT(colorAt(sky).b, 0.45f);
    // Only the scene behind may darken: the button must keep exactly the same colour.
    EXPECT_EQ(colorAt(PointOn("Play", {0.1f, 0.5f})), play);
}

TEST_F(MainMenu, NoTextIsClippedInEitherLanguageOnAnyScreen)
{
    profile.Write("preferences.json", AllCollected);
    Menu menu(profile);
    // The banner lies under the menu's own screens, which must leave its tip readable.
    const auto coversTheBanner = [](const char* card) {
        if (!IsShown(card))
            return false;
        // The two corner points are sorted by min and max, so it does not matter which of them
        // lies lower on the screen.
        const Vec2 banner = glm::min(PointOn("Banner", {0, 0}), PointOn("Banner", {1, 1}));
        const Vec2 bannerEnd = glm::max(PointOn("Banner", {0, 0}), PointOn("Banner", {1, 1}));
        const Vec2 start = glm::min(PointOn(card, {0, 0}), PointOn(card, {1, 1}));
        const Vec2 end = glm::max(PointOn(card, {0, 0}), PointOn(card, {1, 1}));
        // The overlap runs from the larger start to the smaller end and must have a positive
        // extent on both axes. A banner that ends at 100 and a card that starts at 100 give 100 <
        // 100, so cards that merely touch it do not count.
        return glm::all(glm::lessThan(glm::max(banner, start), glm::min(bannerEnd, end)));
    };
    const auto expectAllFits = [&] {
        // The same open screen is measured at four sizes, from a wide phone format to 4:3, and
        // stays at 1280 by 720 afterwards for the next clicks.
        for (const glm::ivec2 size : {glm::ivec2(2340, 1080), {1920, 1080}, {1024, 768}, {1280, 720}}) {
            Screen::Current().Resize(size.x, size.y);
            EXPECT_EQ(ClippedTexts(), "") << size.x;
            for (const char* card : {"SettingsView/Card", "CollectiblesView/Card"})
                EXPECT_FALSE(coversTheBanner(card)) << card << " at " << size.x;
        }
    };
    for (const Locale& locale : Localization::Current().Locales()) {
        SCOPED_TRACE(locale.name);
        Localization::Current().Select(locale);
        Click(menu, "SelectAct");
        for (int act = 0; act < 3; ++act) {
            Choose(menu, "Act", act);
            expectAllFits();
        }
        // Language is clicked twice, so the texts are measured after the first click on the
        // dropdown and again after the second, before the settings are closed.
        for (const char* button : {"Back", "Settings", "Language", "Language", "Close", "Collection"}) {
            Click(menu, button);
            expectAllFits();
        }
        for (std::size_t tile = 0; tile < 6; ++tile) {
            menu.ClickTile(tile);
            // A lookup key has no space in it, while a real description has several words.
            EXPECT_NE(TextOf("Overview/Description").find(' '), std::string::npos) << "a key is shown";
            expectAllFits();
            Click(menu, "Dismiss");
        }
        Click(menu, "Close");

        for (int tip = 0; tip < 6; ++tip) {
            // Even rounds show an interstitial card and odd ones a rewarded card, three of each.
            // Escape dismisses the card before the next round.
            AdManager::Current().Show(tip % 2 == 0 ? AdType::Interstitial : AdType::Rewarded);
            expectAllFits();
            Hands(menu).Press(Key::Escape);
        }
    }
}

} // namespace

} // namespace Tests
