#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Localization/StringTable.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/Game.h"

#include <gtest/gtest.h>

#include <regex>

namespace Tests {
namespace {

/// Words that mean something only at a keyboard or with a mouse, and a key's letter on a label of its own. "Key"
/// alone is left out: the inn is full of keys.
bool NamesAKey(const std::string& text)
{
    static const std::regex keyboard(R"(W A S D|\bEsc\b|[Mm]ouse|\bMaus\b|[Cc]lick|[Kk]lick|any key|[Kk]eyboard|)"
                                     R"(Tastatur|\bTasten?\b|\b1[–-]7\b|(^|[\s(])[ACDEFHQSW](:|\))|^[ACDEFHQSW]$)");
    return std::regex_search(text, keyboard);
}

std::vector<Engine::LocalizedString> EveryText()
{
    std::vector<Engine::LocalizedString> texts;
    auto& assets = Engine::AssetLibrary::Current();
    for (const std::string& key : assets.Keys()) {
        if (!key.starts_with("Strings/"))
            continue;
        const auto table = std::dynamic_pointer_cast<Engine::StringTable>(assets.Load<Engine::Asset>(key));
        for (const std::string& entry : table ? table->Keys() : std::vector<std::string>{})
            texts.emplace_back(key.substr(std::string_view("Strings/").size()), entry);
    }
    return texts;
}

TEST(Controls, NoTextOfTheGameNamesAKeyOnAPhone)
{
    for (const bool phone : {false, true}) {
        const Stage stage("[]", {.phone = phone});
        auto& localization = Engine::Localization::Current();
        const std::vector<Engine::LocalizedString> texts = EveryText();
        ASSERT_GT(texts.size(), 100u);
        for (const Engine::Locale& locale : localization.Locales()) {
            localization.Select(locale);
            if (!phone) {
                EXPECT_TRUE(NamesAKey(Engine::LocalizedString("Signs", "controls").Text())) << "the desktop's sign";
                continue;
            }
            for (const Engine::LocalizedString& text : texts)
                EXPECT_FALSE(NamesAKey(text.Text())) << text.Table() << "/" << text.Key() << " in " << locale.name;
        }
    }
}

// Labels of their own, such as the key on the hint button, are written in the scene and not in a table.
TEST(Controls, NothingShownInTheYardOnAPhoneNamesAKey)
{
    Game game = Game::InScene("Scenes/Day", {.phone = true});
    auto& localization = Engine::Localization::Current();
    for (const Engine::Locale& locale : localization.Locales()) {
        localization.Select(locale);
        game.Step();
        int shown = 0;
        for (const auto& text : Engine::World::Current().FindAll<Engine::Text>()) {
            if (!text->Object().IsActiveInHierarchy())
                continue;
            ++shown;
            EXPECT_FALSE(NamesAKey(text->Value())) << text->Object().Path() << " in " << locale.name;
        }
        EXPECT_GT(shown, 20) << "the signs at least";
    }
}

} // namespace
} // namespace Tests
