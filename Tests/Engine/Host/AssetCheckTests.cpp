/*
 * Runs the asset check over small projects written as JSON in the tests and matches the list of
 * faults that comes back. A Stage is built from file names and texts with options.check set, and
 * then CheckAssets, which takes no arguments, is called while that stage is alive. The messages
 * are compared by file, object and field, and some tests also pin how many there are and in what
 * order. The last test needs no stage, since it hands fault texts straight to WithoutEchoes.
 */
#include "Engine/Host/AssetCheck.h"
#include "Tests/Engine/Scene/Probe.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

TEST(AssetCheck, NamesTheFileObjectAndFieldOfEachFault)
{
    // Each pair holds members to put into Thing.json and a part of the message they must cause.
    // Places in lists count from zero: in "all": [".", "Padlok"] the first entry resolves and the
    // second does not, so the fault is at all[1]. The nested repeats would make 999 × 999 =
    // 998,001 inner objects, which must end in a fault and not in an attempt to build them.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Prob": {}})", "/Thing: Prob: unknown type of component"},
        {R"("components": {"Probe": {"numbr": 1}})", "/Thing: Probe.numbr: unknown field"},
        {R"("components": {"Probe": {"number": "one"}})",
         "/Thing: Probe.number: expected a whole number, found a text"},
        {R"("components": {"Probe": {"number": 13}})", "/Thing: Probe.number: must not be 13"},
        {R"("components": {"Probe": {"all": [".", "Padlok"]}})", "/Thing: Probe.all[1]: no object \"Padlok\""},
        {R"("components": {"Probe": {"onUpdate": [{"call": "Opn"}]}})",
         "Probe.onUpdate[0].call: \"/Thing\" has no call \"Opn\""},
        {R"("components": {"Probe": {"onUpdate": [{"call": "SetNumber"}]}})",
         "Probe.onUpdate[0]: the call takes 1 argument"},
        {R"("components": {"Probe": {"asset": "../Secret"}})", "/Thing: Probe.asset: no asset \"../Secret\""},
        {R"("components": {"Probe": {"asset": "/etc/passwd"}})", "no asset \"/etc/passwd\""},
        {R"("components": {"StartEvent": {}})", "/Thing: StartEvent.onStart: required, but missing"},
        {R"("components": {"Nest": {"parent": "Probe"}})", "/Thing: Nest.parent: names no kind of scope"},
        {R"("position": [0, 1e20, 0])", "/Thing: position[1]: 1e+20 is out of range"},
        {R"("layer": "Attic")", "/Thing: layer: no layer \"Attic\""},
        {R"("children": [{"template": "Thing"}])", "the template \"Thing\" contains itself"},
        {R"("parameters": {"a": "$a"}, "scale": "$a")", "the parameter \"$a\" stands for itself"},
        {R"("children": [{"repeat": {"count": 999}, "children": [{"repeat": {"count": 999}}]}])", "too many objects"},
        {R"("children": [)", "parse error at line 1"},
    };
    for (const auto& [members, fault] : cases) {
        // The members are pasted in after the type and its comma, and the closing brace is added
        // behind them. A case must therefore start with a member and leave out the last brace. The
        // case that ends in an open list relies on this, because the added brace then meets an
        // unclosed bracket and parsing fails.
        Stage stage({.files = {{"Project.json", R"({"type": "Project", "title": "Test", "scenes": ["Scene"]})"},
                               {"Scene.json", R"({"type": "Scene"})"},
                               {"Thing.json", R"({"type": "Template", )" + members + "}"}},
                     .extraTypes = Probe::Register,
                     .adjust = [](Engine::Options& options) {
                         // Keeps only the first asset folder. The expected lists are exact, so a
                         // fault from a further folder would fail these tests too.
                         options.assetFolders.resize(1);
                         options.check = true;
                     }});
        // ElementsAre with one matcher demands exactly one fault, so a mistake that is also
        // reported a second way fails the case. Both substrings must be in that one message.
        EXPECT_THAT(Engine::CheckAssets(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("Thing.json: "),
                                                                               testing::HasSubstr(fault))));
    }
}

// Sets a stage up for checking and fills in a minimal project and scene, so that a test writes
// down only the files it is about.
Stage CheckOnly(std::map<std::string, std::string> files)
{
    // emplace leaves an existing key alone, so a Project.json or Scene.json given by the caller
    // wins over these defaults. Plain assignment would overwrite the very files that some tests
    // want judged.
    files.emplace("Project.json", R"({"type": "Project", "title": "Test", "scenes": ["Scene"]})");
    files.emplace("Scene.json", R"({"type": "Scene"})");
    return Stage({.files = std::move(files), .extraTypes = Probe::Register, .adjust = [](Engine::Options& options) {
                      options.assetFolders.resize(1);
                      options.check = true;
                  }});
}

TEST(AssetCheck, NamesWhereAParameterIsGivenForAFaultInIt)
{
    // The first text is pasted into the scene as raw JSON, which is why "one" carries its own
    // quotes and 13 has none. The template's default of 1 is valid, so the only fault comes from
    // the argument, and it must be placed in Scene.json, where the value is written, not at
    // Probe.number in Counter.json.
    const std::pair<std::string, std::string> cases[] = {
        {R"("one")", "Scene.json: /Counter: arguments.count: expected a whole number, found a text"},
        {"13", "Scene.json: /Counter: arguments.count: must not be 13"},
    };
    for (const auto& [count, fault] : cases) {
        const Stage stage = CheckOnly({
            {"Counter.json", R"({"type": "Template", "parameters": {"count": 1},
                "components": {"Probe": {"number": "$count"}}})"},
            {"Scene.json",
             R"({"type": "Scene", "objects": [{"template": "Counter", "arguments": {"count": )" + count + "}}]}"},
        });
        EXPECT_THAT(Engine::CheckAssets(), testing::ElementsAre(testing::EndsWith(fault)));
    }
}

TEST(AssetCheck, ReportsAFaultyAssetOnceAndNotUnderEachFieldThatNamesIt)
{
    // The table's bad id can be reached on its own, through Sign, through Board, and through Sign
    // again as Board's child. One message is expected all the same, and it names the table and not
    // its users.
    const Stage stage = CheckOnly({
        {"Strings/Words.json",
         R"({"type": "StringTable", "entries": {"a": {"id": "one", "en": "A"}, "b": {"en": "B"}}})"},
        {"Sign.json", R"({"type": "Template", "components": {"Probe": {"asset": "Strings/Words"}}})"},
        {"Board.json", R"({"type": "Template", "components": {"Probe": {"asset": "Strings/Words"}},
            "children": [{"template": "Sign"}]})"},
    });
    EXPECT_THAT(Engine::CheckAssets(), testing::ElementsAre(testing::EndsWith(
                                           "Words.json: entries.a.id: expected a whole number, found a text")));
}

TEST(AssetCheck, PutsAFileThatCannotBeParsedFirstAndLeavesOutWhatFollowsFromIt)
{
    // Judged without the scene's arguments, the counter would fault.
    const std::string counter = R"({"template": "Counter", "arguments": {"count": 1}})";
    const std::pair<std::string, std::string> cases[] = {
        // The object's closing brace is missing.
        {R"({"type": "Scene", "objects": [{"template": "Counter", "arguments": {"count": 1}]})", "Scene.json"},
        // The scene stops at the first template, before it comes to the counter.
        {R"({"type": "Scene", "objects": [{"template": "Broken"}, )" + counter + "]}", "Broken.json"},
    };
    for (const auto& [scene, broken] : cases) {
        // Broken.json is cut short in both cases, but in the first one nothing refers to it.
        // Apple.json parses and has a fault of its own, which shows that the check goes on after a
        // file it cannot parse.
        const Stage stage = CheckOnly({
            {"Scene.json", scene},
            {"Broken.json", R"({"type": "Template", "name": )"},
            {"Counter.json", R"({"type": "Template", "parameters": {"count": 13},
                "components": {"Probe": {"number": "$count"}}})"},
            {"Apple.json", R"({"type": "Template", "components": {"Probe": {"numbr": 1}}})"},
        });
        const auto faults = Engine::CheckAssets();
        EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(broken + ": parse error at line 1"))) << scene;
        // ASSERT leaves the test here if the list is too short, since front and back on an empty
        // vector are undefined.
        ASSERT_GE(faults.size(), 2u);
        EXPECT_THAT(faults.front(), testing::HasSubstr(": parse error at line 1")) << scene;
        // Apple sorts before Broken and Scene by name, so finding it last shows that parse errors
        // are put ahead of other faults and that the list is not simply alphabetical.
        EXPECT_THAT(faults.back(), testing::EndsWith("Apple.json: /Apple: Probe.numbr: unknown field"));
        EXPECT_THAT(faults, testing::Not(testing::Contains(testing::HasSubstr("Counter.json")))) << scene;
    }
}

TEST(AssetCheck, ListsAProjectThatCannotBeReadWithTheOtherFilesThatCannotBeRead)
{
    // The projects fail at different depths: some are not JSON that can be parsed, such as the one
    // with the byte order mark written twice, while others parse but lack something a project
    // needs. Both kinds must end up in the same place in the list.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "Project", "title": "Te)", "Project.json: parse error at line 1"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF{\"type\": \"Project\", \"title\": \"Test\", \"scenes\": [\"Scene\"]}",
         "Project.json: parse error at line 1"},
        {R"({"type": "Project", "title": "Test", "scenes": []})", "Project.json: scenes: needs a scene to start with"},
        {R"({"type": "Project", "scenes": ["Scene"]})", "Project.json: title: required, but missing"},
        {R"({"type": "Scene"})", "Project.json: type: must be \"Project\""},
    };
    for (const auto& [project, fault] : cases) {
        // The layer would be a fault against the defaults that the check goes on with.
        const Stage stage = CheckOnly({{"Project.json", project},
                                       {"Broken.json", "{"},
                                       {"Scene.json", R"({"type": "Scene", "objects": [{"layer": "Attic"}]})"}});
        // Exactly two faults in this order: the unreadable file, then the project. The unknown
        // layer in the scene must not appear as a third.
        EXPECT_THAT(Engine::CheckAssets(),
                    testing::ElementsAre(testing::HasSubstr("Broken.json: parse error"), testing::HasSubstr(fault)))
            << project;
    }
}

TEST(AssetCheck, LeavesOutEchoesOfShortFaultsAsOfLongOnes)
{
    const std::string place(40, 'x');
    // Each pair gives the faults and what is left of them. An echo is a fault that repeats another
    // one behind a prefix: "c: a: b" goes because "a: b" is listed, whichever comes first. "a: b"
    // and "a: c" only begin alike, so both stay. The third case repeats the first with a place of
    // 40 letters.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"a: b", "c: a: b", "d"}, {"a: b", "d"}},
        {{"c: a: b", "a: b"}, {"a: b"}},
        {{place + ": b", "c: " + place + ": b"}, {place + ": b"}},
        {{"a: b", "a: c"}, {"a: b", "a: c"}},
    };
    for (const auto& [faults, kept] : cases)
        EXPECT_EQ(Engine::WithoutEchoes(faults), kept) << faults.front();
}

} // namespace
} // namespace Tests
