/*
 * Writes faulty and sound versions of two repositories and compares what the asset check says of
 * them. The small builders each keep one sound first entry and put the entry under test second,
 * which is why the expected messages speak of index 1. FaultsOfAsset starts a stage with checking
 * switched on, loads the asset and turns a thrown error into text. An empty result therefore means
 * that the asset was accepted.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Tests/Support/Stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

namespace Tests {
namespace {

/// What checking the game says of the asset `key`, written as `text`, one fault to a line.
std::string FaultsOfAsset(const std::string& key, const std::string& text)
{
    // The text takes the place of the file of that key, and the stage must stay alive during the
    // load because the current library is the one it provides.
    const Stage stage(
        {.files = {{key + ".json", text}}, .adjust = [](Engine::Options& options) { options.check = true; }});
    try {
        Engine::AssetLibrary::Current().Load<Engine::Asset>(key);
    } catch (const Engine::DataError& error) {
        return error.what();
    }
    return {};
}

// Takes the second item as a complete object with its braces, unlike ActsWith, which adds them
// itself.
std::string CollectiblesWith(const std::string& second)
{
    return R"({"type": "CollectiblesRepository", "items": [
        {"id": 1, "name": "coinName", "description": "coinDescription", "sprite": "Pictures/Collectibles/Coin"},
        )" +
           second + "]}";
}

std::string ActsWith(const std::string& second)
{
    // The first act has the id 0, so a second act with the id 0 is a duplicate, while ActWith's
    // usual 1 is not.
    constexpr char Sound[] = R"("difficultyID": 0, "playerCheckInterval": 90, "patrolTime": 25,
        "patrolPhaseTwoTime": 20, "npcWalkSpeed": 1.4, "npcSprintSpeed": 2.6)";
    // In a fmt string a doubled brace stands for one brace, so {{{}}} becomes the argument within
    // a single pair.
    return fmt::format(R"({{"type": "DifficultyConfigsRepository", "difficulties": [{{{}}}, {{{}}}]}})", Sound, second);
}

/// An act whose times and speeds are sound, but for the one given.
std::string ActWith(const std::string& field, const std::string& value)
{
    std::map<std::string, std::string> act = {
        {"difficultyID", "1"}, {"playerCheckInterval", "45"}, {"patrolTime", "40"},  {"patrolPhaseTwoTime", "35"},
        {"npcWalkSpeed", "2"}, {"npcSprintSpeed", "3.7"},     {"squatSpeed", "0.8"},
    };
    // Replaces a listed field or adds a new one. For example, "attemptsCount" is not in the map
    // above and becomes an eighth member, while "npcWalkSpeed" just changes its value.
    act[field] = value;
    std::string members;
    // The value goes in without quotes, so it has to be valid JSON as it stands, such as a number.
    // The separator is left out before the first member, when the text is still empty.
    for (const auto& [name, number] : act)
        members += fmt::format(R"({}"{}": {})", members.empty() ? "" : ", ", name, number);
    return members;
}

TEST(ConfigCheck, RefusesWhatTheCollectionAndTheActsWouldShowWrong)
{
    constexpr char Collectibles[] = "Configs/CollectiblesRepository";
    constexpr char Acts[] = "Configs/DifficultyConfigsRepository";
    // The columns are the asset's key, its text and a part of the expected message. Each text has
    // one thing wrong, so the message can be tied to that field.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {Collectibles, CollectiblesWith(R"({"id": 1, "name": "featherName", "description": "featherDescription",
             "sprite": "Pictures/Collectibles/Feather"})"),
         "CollectiblesRepository.json: items[1].id: 1 is the id of items[0] too"},
        {Collectibles, CollectiblesWith(R"({"name": "featherName", "description": "featherDescription",
             "sprite": "Pictures/Collectibles/Feather"})"),
         "CollectiblesRepository.json: items[1].id: required, but missing"},
        {Collectibles, CollectiblesWith(R"({"id": 2, "name": "corkNam", "description": "featherDescription",
             "sprite": "Pictures/Collectibles/Feather"})"),
         R"(CollectiblesRepository.json: items[1].name: the table "Collectibles" has no entry "corkNam")"},
        {Collectibles, CollectiblesWith(R"({"id": 2, "name": "featherName", "description": "Feather",
             "sprite": "Pictures/Collectibles/Feather"})"),
         R"(CollectiblesRepository.json: items[1].description: the table "Collectibles" has no entry "Feather")"},
        {Acts, ActsWith(ActWith("difficultyID", "0")),
         "DifficultyConfigsRepository.json: difficulties[1].difficultyID: 0 is the difficultyID of difficulties[0] "
         "too"},
        {Acts, ActsWith(ActWith("npcWalkSpeed", "-1.5")),
         "DifficultyConfigsRepository.json: difficulties[1].npcWalkSpeed: must be more than 0"},
        {Acts, ActsWith(ActWith("attemptsCount", "0")),
         "DifficultyConfigsRepository.json: difficulties[1].attemptsCount: must be 1 or more"},
    };
    for (const auto& [key, text, fault] : cases)
        EXPECT_THAT(FaultsOfAsset(key, text), testing::HasSubstr(fault)) << text;

    // Zero itself has to be refused for these fields, not just negative numbers. The second
    // stage's time belongs here because ActWith leaves that stage switched on.
    for (const char* field :
         {"playerCheckInterval", "patrolTime", "patrolPhaseTwoTime", "squatSpeed", "npcWalkSpeed", "npcSprintSpeed"}) {
        EXPECT_THAT(FaultsOfAsset(Acts, ActsWith(ActWith(field, "0"))),
                    testing::HasSubstr(fmt::format("difficulties[1].{}: must be more than 0", field)));
    }
    // A door or a chase may well be given no delay.
    EXPECT_EQ(FaultsOfAsset(Acts, ActsWith(ActWith("doorDelay", "0") + R"(, "playerLostDelay": 0)")), "");
    // Fractions below 1 are sound: the limit is 0, not the first whole number above it.
    EXPECT_EQ(FaultsOfAsset(Acts, ActsWith(ActWith("squatSpeed", "0.5"))), "");
    // Without the second stage, no one waits for its end.
    EXPECT_EQ(FaultsOfAsset(Acts, ActsWith(ActWith("patrolPhaseTwoTime", "0") + R"(, "patrolHasStageTwo": false)")),
              "");
}

} // namespace
} // namespace Tests
