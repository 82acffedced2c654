/*
 * Tests how texts and sounds are chosen by language and by kind of screen, and how faulty tables
 * and references are reported. WithTables builds a setup with one string table, one asset table
 * and a Sign that refers to them; a Stage made from it provides the current library and
 * localization. Speak then changes the language, and FaultsOf loads an asset, checks it and
 * returns the message. The last test does without a stage and puts the parts together itself.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Localization/LocalizedAsset.h"
#include "Engine/Localization/LocalizedString.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// A small asset with one reference of each kind. Show keeps the texts it is given, in order, so
// that a test can see each notification and how many there were.
struct Sign : Asset {
    void Describe(Fields& fields) override { fields.Optional("text", text).Optional("voice", voice); }
    void Show(std::string value) { shown.push_back(std::move(value)); }

    LocalizedString text;
    LocalizedAsset<AudioClip> voice;
    std::vector<std::string> shown;
};

// The entries differ on purpose: "hello" is complete and has an id, "wait" has no German and holds
// odd braces, and "use" has separate words for touch. The sign's fields are pasted in as JSON
// members.
Tests::Setup WithTables(std::string_view signFields = R"("text": "Words/hello")")
{
    return {.files = {{"Strings/Words.json", R"({"type": "StringTable", "entries": {
                          "hello": {"id": 7, "en": "Hello", "de": "Grüß dich"},
                          "wait": {"en": "{{time}} of {total}}{"},
                          "use": {"en": "Click it", "de": "Klick drauf",
                                  "touch": {"en": "Tap it", "de": "Tipp drauf"}}}})"},
                      {"Strings/WordsAudio.json", R"({"type": "AssetTable", "entries": {
                          "hello": {"en": "Sounds/Bell", "de": "Sounds/Click"},
                          "wait": {"en": "Sounds/Bell"}}})"},
                      {"Sign.json", fmt::format(R"({{"type": "Sign", {}}})", signFields)}},
            .extraTypes = [](TypeCatalog& catalog) { catalog.AddAs<Sign>("Sign"); }};
}

void Speak(std::string_view language)
{
    // The result of the search is used without a test, so the language must be one that the loaded
    // assets have.
    Localization::Current().Select(*Localization::Current().FindLocale(language));
}

std::string FaultsOf(const char* key)
{
    try {
        // Loading and checking are in the same try, so it does not matter which of the two refuses
        // the asset. An empty text means no DataError; other exceptions pass through and fail the
        // test.
        AssetLibrary::Current().Load<Asset>(key)->Check();
        return {};
    } catch (const DataError& error) {
        return error.what();
    }
}

TEST(Localization, TextsAndAssetsFollowTheLanguageAndFallBackToEnglish)
{
    const Tests::Stage stage("[]", WithTables(R"("text": "Words/hello", "voice": "WordsAudio/hello")"));
    const auto sign = AssetLibrary::Current().Load<Sign>("Sign");
    sign->text.SubscribeToChanges(sign.get(), &Sign::Show);
    EXPECT_EQ(sign->voice.Load()->Key(), "Sounds/Bell");

    // Choosing the language twice must notify only once, as the list of shown texts at the end
    // proves.
    Speak("German");
    Speak("German");
    EXPECT_EQ(LocalizedString::WithId("Words", 7).Key(), "hello");
    EXPECT_EQ(sign->voice.Load()->Key(), "Sounds/Click");
    // "wait" has no German sound, so the English one is used.
    EXPECT_EQ(LocalizedAsset<AudioClip>("WordsAudio", "wait").Load()->Key(), "Sounds/Bell");

    LocalizedString wait("Words", "wait");
    wait.SetVariable("time", 3);
    // Only {time} is a known variable: the braces around it stay, as do {total}, which was never
    // set, and the stray ones at the end.
    EXPECT_EQ(wait.Text(), "{3} of {total}}{");

    Speak("English");
    // Subscribing does not itself deliver the current text, or "Hello" would also come first.
    EXPECT_THAT(sign->shown, testing::ElementsAre("Grüß dich", "Hello"));
}

TEST(Localization, ATouchScreenShowsTheWordsWrittenForIt)
{
    for (const bool phone : {false, true}) {
        Tests::Setup setup = WithTables();
        // Must be set before the stage is made from this setup.
        setup.phone = phone;
        const Tests::Stage stage("[]", setup);
        const LocalizedString use("Words", "use");
        EXPECT_EQ(use.Text(), phone ? "Tap it" : "Click it");
        Speak("German");
        EXPECT_EQ(use.Text(), phone ? "Tipp drauf" : "Klick drauf");
        EXPECT_EQ(LocalizedString("Words", "hello").Text(), "Grüß dich")
            << "without words of its own, a phone shows these";
    }
}

TEST(Localization, WhatCodeAsksForInVainIsHarmless)
{
    const Tests::Stage stage("[]", WithTables());
    EXPECT_EQ(LocalizedString().Text(), "");
    // A missing entry shows its key as the text and leaves a line in the log, so it can be noticed
    // without stopping the game.
    EXPECT_EQ(LocalizedString("Words", "goodbye").Text(), "goodbye");
    EXPECT_TRUE(stage.Logged("Words/goodbye"));
    EXPECT_FALSE(LocalizedString("Nowhere", "hello").Exists());
    EXPECT_FALSE(LocalizedString::WithId("Words", 0).Exists());
    EXPECT_FALSE(LocalizedAsset<AudioClip>("WordsAudio", "goodbye").Load());
    EXPECT_FALSE(LocalizedAsset<AudioClip>("WordsAnimation", "hello").Load());
}

TEST(Localization, DanglingReferenceIsRefusedSayingWhere)
{
    // Each reference breaks at a different step: no slash, no such table, no such entry, a table
    // of the wrong kind, and the same missing entry for a sound.
    const std::pair<const char*, const char*> cases[] = {
        {R"("text": "hello")", R"(text: expected "Table/key")"},
        {R"("text": "Wards/hello")", R"(text: no table "Wards")"},
        {R"("text": "Words/helo")", R"(text: the table "Words" has no entry "helo")"},
        {R"("text": "WordsAudio/hello")", "text: expected StringTable"},
        {R"("voice": "WordsAudio/helo")", R"(voice: the table "WordsAudio" has no entry "helo")"},
    };
    for (const auto& [fields, fault] : cases) {
        const Tests::Stage stage("[]", WithTables(fields));
        EXPECT_THAT(FaultsOf("Sign"), AllOf(HasSubstr("Sign.json"), HasSubstr(fault)));
    }
}

TEST(Localization, CheckReportsMissingTranslationsSharedIdsAndLostAssets)
{
    Tests::Setup setup = WithTables(R"("text": "Words/hello")");
    // a and b share an id, and the fault is laid on the later one. Entry c is translated, but its
    // words for touch are not, and these are checked separately.
    setup.files["Strings/Twins.json"] = R"({"type": "StringTable", "entries": {
        "a": {"id": 1, "en": "A", "de": "A"}, "b": {"id": 1, "en": "B", "de": "B"},
        "c": {"en": "C", "de": "C", "touch": {"en": "T"}}}})";
    setup.files["Strings/Lost.json"] =
        R"({"type": "AssetTable", "entries": {"a": {"en": "Sounds/Bell", "de": "Gone"}}})";
    setup.adjust = [](Options& options) { options.check = true; };
    const Tests::Stage stage(setup);

    EXPECT_THAT(FaultsOf("Strings/Words"),
                AllOf(HasSubstr("entries.wait.de: missing translation"), Not(HasSubstr("hello"))));
    EXPECT_THAT(FaultsOf("Strings/Twins"), AllOf(HasSubstr(R"(entries.b.id: "a" has it too)"),
                                                 HasSubstr("entries.c.touch.de: missing translation")));
    EXPECT_THAT(FaultsOf("Strings/Lost"), HasSubstr(R"(no asset "Gone")"));
    // Sign uses the table that has just been refused for "wait", but its own entry is in order, so
    // it has no fault.
    EXPECT_EQ(FaultsOf("Sign"), "") << "one missing translation does not spread to every user of the table";
}

TEST(Localization, StartsInTheSystemsLanguageOnlyIfTheGameHasIt)
{
    const Tests::TemporaryFolder folder;
    folder.Write("Project.json", R"({"type": "Project", "title": "Plain", "scenes": ["None"]})");
    // The types must be registered before the library reads its folders. The library is not passed
    // on, yet it is the only way the folders can reach Localization, so it must be alive when that
    // is made.
    const auto languageFor = [](const char* system, const std::vector<std::string>& folders) {
        TypeCatalog catalog;
        RegisterLocalizationTypes(catalog);
        const AssetLibrary assets(folders, false);
        return Localization(system).SelectedLocale().name;
    };
    // Adds the game's own assets, which bring the languages along; the temporary folder alone has
    // none. "de" then finds German, "fr" falls back to English, and with no languages at all the
    // answer is still English.
    const std::vector withLocales{folder.Path(), FindFolderNearProgram("Assets/Game")};
    EXPECT_EQ(languageFor("de", withLocales), "German");
    EXPECT_EQ(languageFor("fr", withLocales), "English");
    EXPECT_EQ(languageFor("de", {folder.Path()}), "English");
}

} // namespace
} // namespace Engine
