/*
 * Changes settings through their services, starts the game again and checks what is in force. A
 * temporary profile carries the saved values from one stage to the next, or is written beforehand
 * with values that no longer fit. Other tests replace the repositories of acts and default inputs
 * to see which value stands in when none is saved. The last test is apart from this and covers the
 * list helpers.
 */
#include "CodeBase/Configs/Difficulty/IDifficulties.h"
#include "CodeBase/Configs/Settings/Audio/IAudioService.h"
#include "CodeBase/Configs/Settings/Graphics/IGraphicsService.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Configs/Settings/Language/ILanguageService.h"
#include "CodeBase/Utility/Extensions/ListExtension.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioMixer.h"
#include "Tests/Support/BareScenes.h"

#include <gtest/gtest.h>

#include <set>

namespace Tests {
namespace {

using namespace CodeBase::Configs;

// Reads the mixer of the current asset library, so a Stage has to be running when this is called.
float Decibels(std::string_view parameter)
{
    return Engine::AssetLibrary::Current().Load<Engine::AudioMixer>("AudioMixer")->Parameter(parameter).value();
}

TEST(Settings, AreAppliedAgainOnTheNextRun)
{
    const TemporaryFolder profile;
    {
        // The inner block ends this stage before the next one starts, so the second run can know
        // the values from the profile alone.
        Stage stage(WithBareMenu({.profile = &profile}));
        stage.Step(10);
        stage.Service<IAudioService>().ChangeVolume(AudioGroup::Master, 3);
        // Music is given half its volume and then muted. Both facts must be saved separately, as
        // unmuting in the second run has to bring the half back.
        stage.Service<IAudioService>().ChangeVolume(AudioGroup::Music, 0.5f);
        stage.Service<IAudioService>().SetMuteMusic(true);
        stage.Service<IGraphicsService>().SetQualitySettings(1);
        stage.Service<ILanguageService>().SetLocal(Engine::Localization::Current().Locales()[1]);
        stage.Service<ISettingsProvider>().ChangeDifficulty(stage.Service<IDifficulties>().Difficulties()[2]);
        stage.Step();
        EXPECT_NE(profile.Read("preferences.json").find("difficultyID"), std::string::npos);
    }

    Stage stage(WithBareMenu({.profile = &profile}));
    stage.Step(10);
    EXPECT_EQ(stage.Service<ISettingsProvider>().DifficultyConfig().DifficultyID(), 2);
    EXPECT_EQ(stage.Service<IGraphicsService>().SelectedGraphics(), 1);
    EXPECT_EQ(Engine::Localization::Current().SelectedLocale().code, "de");
    // The volume 3 asked for above is held to full volume, which is 0 decibels.
    EXPECT_EQ(Decibels("Master"), 0);
    EXPECT_EQ(Decibels("Master/Music"), -80);
    stage.Service<IAudioService>().SetMuteMusic(false);
    // Half the amplitude is 20 * log10(0.5), or about -6.02 decibels.
    EXPECT_NEAR(Decibels("Master/Music"), -6.02, 0.01);
}

TEST(Settings, SavedValuesThatNoLongerFitFallBack)
{
    const TemporaryFolder profile;
    // Each group of settings is saved as JSON text within a JSON string, hence the escaped quotes.
    profile.Write("preferences.json", R"({
        "DifficultySettings": "{\"difficultyID\":-99}", "GraphicsSettings": "{\"graphicsPresetIndex\":2000000000}",
        "LanguageSettings": "{\"locale\":\"Elvish\"}", "InputSettings": "{\"lookSensX\":1E+30,\"minSens\":-1,\"maxSens\":0}"})");

    Stage stage(WithBareMenu({.profile = &profile}));
    ASSERT_TRUE(RunUntilScene(stage, "Scenes/MainMenu"));
    auto& settings = stage.Service<ISettingsProvider>();
    EXPECT_EQ(settings.DifficultyConfig().DifficultyID(), 1);
    EXPECT_EQ(settings.GraphicsSettings().graphicsPresetIndex, 2);
    EXPECT_EQ(settings.LanguageSettings().locale, "English");
    // The saved limits -1 and 0 are dropped along with the huge value: holding 1E+30 to them would
    // give 0, not 15.
    EXPECT_EQ(settings.InputSettings().lookSensX, 15);
}

TEST(Settings, WithoutActOneTheFirstActStandsIn)
{
    // No act has the id 1 here. The act with the id 4 is chosen for being first in the list, not
    // the one with the lowest id, and its 5 attempts identify it.
    Stage stage(
        WithBareMenu({.files = {{"Configs/DifficultyConfigsRepository.json", R"({"type": "DifficultyConfigsRepository",
        "difficulties": [{"difficultyID": 4, "attemptsCount": 5}, {"difficultyID": 0}]})"}}}));
    ASSERT_TRUE(RunUntilScene(stage, "Scenes/MainMenu"));
    EXPECT_EQ(stage.Service<ISettingsProvider>().DifficultyConfig().AttemptsCount(), 5);
}

TEST(Settings, InputStartsFromThePlatformsEntryOrElseTheBuiltInValues)
{
    // The repository has an entry for the phone alone, so the phone starts with its 12 and the
    // other platform falls back to the built-in 10.
    for (const auto& [phone, expected] : {std::pair{true, 12.0f}, std::pair{false, 10.0f}}) {
        Stage stage(
            WithBareMenu({.files = {{"Configs/DefaultSettingsRepository.json", R"({"type": "DefaultSettingsRepository",
            "defaultInputSettings": [{"runtimePlatform": "Phone", "inputSettings": {"lookSensX": 12}}]})"}},
                          .phone = phone}));
        stage.Step(10);
        EXPECT_EQ(stage.Service<ISettingsProvider>().InputSettings().lookSensX, expected);
    }
}

TEST(ListExtension, AShuffleReachesEveryOrderAndAnEmptyListHasNoRandomItem)
{
    const Engine::Random random(1);
    std::set<std::vector<int>> orders;
    // Three items have 3! = 6 orders. A fair shuffle misses one of them in 100 rounds with a
    // chance of less than one in ten million.
    for (int round = 0; round < 100; ++round) {
        // A new list in each round makes every shuffle start from the same order, so the orders
        // found come from single shuffles.
        std::vector list{1, 2, 3};
        orders.insert(CodeBase::Utility::ListExtension::Shuffle(list));
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THROW(CodeBase::Utility::ListExtension::RandomItem(std::vector<int>()), std::out_of_range);
}

} // namespace
} // namespace Tests
