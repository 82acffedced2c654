/*
 * Checks how saved records are written to the preferences, read back and repaired when their text
 * is damaged. SaveLoadService keeps what it has loaded or been given, and the store changes only
 * when SaveSettings, SaveCashedData or ClearData is called. The Records tests use the service
 * directly on a bare stage and collect its warnings; the last test starts the game on a damaged
 * profile, presses Play and reads the file afterwards.
 */
#include "CodeBase/Collectibles/CollectibleData.h"
#include "CodeBase/Collectibles/ICollectibleSystem.h"
#include "CodeBase/Configs/Settings/Audio/AudioSettings.h"
#include "CodeBase/Configs/Settings/DifficultySettings.h"
#include "CodeBase/Configs/Settings/Graphics/GraphicsSettings.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Configs/Settings/InputSettings.h"
#include "CodeBase/Configs/Settings/Language/LanguageSettings.h"
#include "CodeBase/SaveLoad/AdditionalScenesData.h"
#include "CodeBase/SaveLoad/SaveLoadService.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Platform/Preferences.h"
#include "Tests/Support/Stage.h"
#include "Tests/Support/Widgets.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace Tests {
namespace {

using CodeBase::Collectibles::CollectibleData;
using CodeBase::Configs::AudioSettings;
using CodeBase::Configs::DifficultySettings;
using CodeBase::Configs::GraphicsSettings;
using CodeBase::Configs::InputSettings;
using CodeBase::Configs::LanguageSettings;
using CodeBase::SaveLoad::AdditionalScenesData;
using CodeBase::SaveLoad::ISavedData;
using CodeBase::SaveLoad::SaveLoadService;
using testing::HasSubstr;

// Gives the loaders of all record types one signature, so that they fit into a single table. The
// result is taken with await_resume and no frame is run, which relies on the load being finished
// when LoadData returns.
template <class T>
std::shared_ptr<ISavedData> LoadWith(SaveLoadService& saves)
{
    return saves.LoadData<T>(T::InternalKey).await_resume();
}

// Leads from a record's key to the loader of its type, so the cases below can name their record as
// plain text.
const std::map<std::string, std::shared_ptr<ISavedData> (*)(SaveLoadService&)> Loaders = {
    {AdditionalScenesData::InternalKey, &LoadWith<AdditionalScenesData>},
    {CollectibleData::InternalKey, &LoadWith<CollectibleData>},
    {DifficultySettings::InternalKey, &LoadWith<DifficultySettings>},
    {InputSettings::InternalKey, &LoadWith<InputSettings>},
    {AudioSettings::InternalKey, &LoadWith<AudioSettings>},
    {GraphicsSettings::InternalKey, &LoadWith<GraphicsSettings>},
    {LanguageSettings::InternalKey, &LoadWith<LanguageSettings>},
};

class Records : public testing::Test {
protected:
    // The key is T's own by default. Another one reads a different entry as a T.
    template <class T>
    std::shared_ptr<T> Load(const std::string& key = T::InternalKey)
    {
        return saves.LoadData<T>(key).await_resume();
    }

    // The order of these members matters. The stage's log sink writes to `warnings`, so that list
    // must be built before the stage and destroyed after it, and `store` refers to the preferences
    // that exist once the stage runs.
    std::vector<std::string> warnings;
    Stage stage{"[]", {.adjust = [this](Engine::Options& options) {
                    // The capture copies the former sink before the assignment replaces it, so
                    // each line is still passed on and the new sink does not call itself.
                    options.logSink = [this, sink = options.logSink](Engine::LogLevel level, std::string_view line) {
                        if (level == Engine::LogLevel::Warning)
                            warnings.emplace_back(line);
                        sink(level, line);
                    };
                }}};
    Engine::Preferences& store = Engine::Preferences::Current();
    CodeBase::SaveLoad::SaveLoadService saves;
};

TEST_F(Records, AreStoredAsCompactTextWithTheKeyLastAndMissingOnesAsNull)
{
    const auto input = std::make_shared<InputSettings>();
    input->minSens = 0.75f;
    input->maxSens = 0.00001f;
    saves.SaveData(*input);
    saves.SaveData(*std::make_shared<AdditionalScenesData>());
    // Asking for a record that is not there is remembered too, and the next save of the settings
    // writes it as "null".
    EXPECT_EQ(Load<AudioSettings>(), nullptr);

    saves.SaveSettings();
    // Whole floats keep a decimal, as in 10.0, and very small ones take an exponent, as in 1E-05.
    // Stored texts depend on this exact form.
    EXPECT_EQ(store.Get("InputSettings"),
              R"({"lookSensX":10.0,"minSens":0.75,"maxSens":1E-05,"cameraDumping":false,"Key":"InputSettings"})");
    EXPECT_EQ(store.Get("AudioSettings"), "null");
    // This record is not one of the settings, so SaveSettings leaves it out until SaveCashedData
    // below.
    EXPECT_EQ(store.Get("AdditionalScenesData"), "");

    saves.SaveCashedData();
    EXPECT_EQ(store.Get("AdditionalScenesData"), R"({"isNightUnlocked":false,"Key":"AdditionalScenesData"})");

    saves.ClearData();
    EXPECT_EQ(store.Get("AdditionalScenesData"), "");
    // ClearData removes the progress but keeps the player's settings.
    EXPECT_NE(store.Get("InputSettings"), "");
}

TEST_F(Records, ReadingForgivesOrderCaseAndOtherMembers)
{
    // "LookSensX" is accepted for lookSensX because nothing is spelled exactly so, while "maxSens"
    // wins over "MAXSENS" although it comes later. The stored "Key" plays no part in finding the
    // record.
    store.Set("InputSettings", R"({"Key":"Other","unknown":[1],"MAXSENS":1,"maxSens":20,"LookSensX":7})");
    const auto input = Load<InputSettings>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->lookSensX, 7);
    // The text has no minSens, so the member keeps its default.
    EXPECT_EQ(input->minSens, 5);
    EXPECT_EQ(input->maxSens, 20);

    // The same object comes back, so the second load is answered from memory.
    EXPECT_EQ(Load<InputSettings>(), input);
    // What is held under this key is an InputSettings, and asking for another type gives null
    // instead of a wrong cast.
    EXPECT_EQ(Load<AudioSettings>("InputSettings"), nullptr);
}

TEST_F(Records, AMemberThatCannotBeReadTakesItsDefaultAndTheRestIsKept)
{
    struct Damaged {
        const char* key;
        std::string stored;
        std::string saved;
        // One piece of text for each expected warning, in the order in which they are given.
        std::vector<std::string> faulty;
    };
    // A list loses only the entries that cannot be read: from [1.5,2,null,9999999999,[4],4] remain
    // 2 and 4, since the others are not whole numbers or exceed a 32-bit int. One warning covers
    // the whole list there. Of a member that stands twice, the first is kept.
    const Damaged cases[] = {
        {"CollectibleData",
         R"({"collectedItems":[1,3,"5"]})",
         R"({"collectedItems":[1,3],"Key":"CollectibleData"})",
         {"collectedItems"}},
        {"CollectibleData",
         R"({"collectedItems":[1.5,2,null,9999999999,[4],4]})",
         R"({"collectedItems":[2,4],"Key":"CollectibleData"})",
         {"collectedItems"}},
        {"CollectibleData",
         R"({"collectedItems":[1,1e99,3]})",
         R"({"collectedItems":[1,3],"Key":"CollectibleData"})",
         {"collectedItems[1]: 1e99 is out of range"}},
        {"CollectibleData",
         R"({"collectedItems":{"1":true}})",
         R"({"collectedItems":[],"Key":"CollectibleData"})",
         {"collectedItems"}},
        {"AudioSettings",
         R"({"mainVolume":0.5,"musicVolume":0.25,"sfxVolume":0,"muteMusic":"yes","muteSfx":true})",
         R"({"mainVolume":0.5,"musicVolume":0.25,"sfxVolume":0.0,"muteMusic":false,"muteSfx":true,"Key":"AudioSettings"})",
         {"muteMusic"}},
        {"AdditionalScenesData",
         R"({"isNightUnlocked":true,"isNightUnlocked":false})",
         R"({"isNightUnlocked":true,"Key":"AdditionalScenesData"})",
         {"isNightUnlocked: stands twice"}},
        {"AdditionalScenesData",
         R"({"isNightUnlocked":1})",
         R"({"isNightUnlocked":false,"Key":"AdditionalScenesData"})",
         {"isNightUnlocked"}},
        {"LanguageSettings",
         R"({"locale":{"name":"Deutsch"}})",
         R"({"locale":"","Key":"LanguageSettings"})",
         {"locale"}},
        {"InputSettings",
         R"({"LookSensX":"fast","minSens":6,"maxSens":12,"cameraDumping":null})",
         R"({"lookSensX":10.0,"minSens":6.0,"maxSens":12.0,"cameraDumping":false,"Key":"InputSettings"})",
         {"lookSensX", "cameraDumping"}},
        {"InputSettings",
         R"({"lookSensX":1e99,"minSens":4,"minSens":2,"maxSens":12,"cameraDumping":true})",
         R"({"lookSensX":10.0,"minSens":4.0,"maxSens":12.0,"cameraDumping":true,"Key":"InputSettings"})",
         {"lookSensX: 1e99 is out of range", "minSens: stands twice"}},
        {"DifficultySettings",
         R"({"difficultyID":2.5})",
         R"({"difficultyID":1,"Key":"DifficultySettings"})",
         {"difficultyID"}},
        {"GraphicsSettings",
         R"({"graphicsPresetIndex":"2"})",
         R"({"graphicsPresetIndex":0,"Key":"GraphicsSettings"})",
         {"graphicsPresetIndex"}},
    };
    for (const Damaged& damaged : cases) {
        // A service reads a key only once, and several cases share a key, so each case needs a new
        // one.
        CodeBase::SaveLoad::SaveLoadService fresh;
        warnings.clear();
        store.Set(damaged.key, damaged.stored);
        EXPECT_NE(Loaders.at(damaged.key)(fresh), nullptr) << damaged.stored;
        // The second load must not warn again, which the count of warnings below would show.
        Loaders.at(damaged.key)(fresh);
        fresh.SaveCashedData();
        EXPECT_EQ(store.Get(damaged.key), damaged.saved);

        // Stops the test when the counts differ, because the loop uses one index for both lists.
        ASSERT_EQ(warnings.size(), damaged.faulty.size()) << damaged.stored << "\n" << fmt::format("{}", warnings);
        for (std::size_t index = 0; index < warnings.size(); ++index) {
            EXPECT_THAT(warnings[index], HasSubstr(fmt::format("\"{}\"", damaged.key)));
            EXPECT_THAT(warnings[index], HasSubstr(damaged.faulty[index]));
        }
    }
}

TEST_F(Records, ARecordThatCannotBeReadAtAllIsMissingAndStaysAsStored)
{
    // These are broken text, valid JSON that is not an object, and an array nested 200 deep, which
    // must be turned down like the rest.
    for (const std::string& text :
         std::vector<std::string>{"{", "[]", "7", R"("text")", "1e99", R"({"a":)" + std::string(200, '[')}) {
        warnings.clear();
        // Each text gets a key of its own, since the service remembers the result of the first
        // read.
        const std::string key = "Key" + text;
        store.Set(key, text);
        EXPECT_EQ(Load<InputSettings>(key), nullptr) << text;
        // Even when the entry is mended during the run, the service keeps its first answer. The
        // bad text is put back afterwards, so the check after the save can tell whether it was
        // overwritten.
        store.Set(key, "{}");
        EXPECT_EQ(Load<InputSettings>(key), nullptr) << "read once a run: " << text;
        store.Set(key, text);
        ASSERT_EQ(warnings.size(), 1u) << text;
        EXPECT_THAT(warnings[0], HasSubstr(fmt::format("\"{}\"", key)));

        saves.SaveSettings();
        // A missing record would be written as "null" here. Unreadable text is left alone instead,
        // so nothing of it is lost.
        EXPECT_EQ(store.Get(key), text);
    }
    for (const std::string text : {"", "null"}) {
        store.Set("Key" + text, text);
        EXPECT_EQ(Load<InputSettings>("Key" + text), nullptr);
    }
    saves.SaveSettings();
    EXPECT_EQ(store.Get("Key"), "null");
    EXPECT_EQ(store.Get("Keynull"), "null");
    // The one warning is left from the last text of the loop above; the two missing records added
    // none.
    EXPECT_EQ(warnings.size(), 1u) << "a missing record is no fault";
}

/// A profile whose records each have a fault, and the text that the first save writes for each.
TEST(SavedRecords, ADamagedProfileKeepsEveryReadableValueThroughAStartAndASave)
{
    // Declared outside the block below, because the folder must outlast the game and is read after
    // it has ended.
    const TemporaryFolder profile;
    // Most records are text that holds JSON. DifficultySettings stands here as an object instead
    // and must still be read, while the GraphicsSettings text is not JSON at all.
    profile.Write("preferences.json", R"({
        "CollectibleData": "{\"collectedItems\":[1,3,\"5\"]}",
        "AudioSettings": "{\"mainVolume\":1.0,\"musicVolume\":0.25,\"sfxVolume\":1.0,\"muteMusic\":\"yes\",\"muteSfx\":true}",
        "AdditionalScenesData": "{\"isNightUnlocked\":1}",
        "LanguageSettings": "{\"locale\":{\"name\":\"Deutsch\"}}",
        "GraphicsSettings": "graphicsPresetIndex=1",
        "DifficultySettings": {"difficultyID": 2}})");
    constexpr char Empty[] = R"({"type": "Scene", "objects": []})";
    {
        Stage game(
            Tests::Setup{.files = {{"Scenes/Intro.json", Empty}, {"Scenes/Night.json", Empty}}, .profile = &profile});
        // The button can exist while the loading screen still covers it, so both conditions are
        // awaited.
        ASSERT_TRUE(game.RunUntil([] { return IsShown("Play") && !IsShown("LoadingScreen"); }));
        const auto& collectibles = game.Service<CodeBase::Collectibles::ICollectibleSystem>();
        EXPECT_TRUE(collectibles.HasCollectedItem(1) && collectibles.HasCollectedItem(3));
        EXPECT_EQ(game.Service<CodeBase::Configs::ISettingsProvider>().DifficultyConfig().DifficultyID(), 2);
        const auto mixer = Engine::AssetLibrary::Current().Load<Engine::AudioMixer>("AudioMixer");
        // A volume of 0.25 in decibels is 20 * log10(0.25), about -12.04.
        EXPECT_NEAR(mixer->Parameter("Master/Music").value(), -12.04f, 0.01f);
        // The effects are muted, so the mixer stands at -80 although their stored volume is 1.
        EXPECT_EQ(mixer->Parameter("Master/SFX").value(), -80);
        for (const char* member : {"collectedItems", "muteMusic", "isNightUnlocked", "locale", "GraphicsSettings"}) {
            // Each fault is reported exactly once, however often its record is asked for during
            // the start.
            EXPECT_EQ(
                std::ranges::count_if(game.LogLines(),
                                      [&](const std::string& line) { return line.find(member) != std::string::npos; }),
                1)
                << member;
        }
        Click(game, "Play");
        game.Step();
    }
    // The game has been destroyed by now, so the file holds whatever it wrote up to its end. Each
    // record is again text inside the outer JSON.
    const Engine::Value saved = Engine::Value::Parse(profile.Read("preferences.json"));
    const auto text = [&](const char* key) { return saved.Find(key)->AsString(); };
    EXPECT_EQ(text("CollectibleData"), R"({"collectedItems":[1,3],"Key":"CollectibleData"})");
    EXPECT_EQ(
        text("AudioSettings"),
        R"({"mainVolume":1.0,"musicVolume":0.25,"sfxVolume":1.0,"muteMusic":false,"muteSfx":true,"Key":"AudioSettings"})");
    EXPECT_EQ(text("AdditionalScenesData"), R"({"isNightUnlocked":false,"Key":"AdditionalScenesData"})");
    // The unreadable locale has been replaced by the language that the game started in, not by the
    // empty default.
    EXPECT_EQ(text("LanguageSettings"), R"({"locale":"English","Key":"LanguageSettings"})");
    EXPECT_EQ(text("GraphicsSettings"), "graphicsPresetIndex=1");
    EXPECT_EQ(text("DifficultySettings"), R"({"difficultyID":2,"Key":"DifficultySettings"})");
}

} // namespace
} // namespace Tests
