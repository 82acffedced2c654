#include "Engine/Host/AssetCheck.h"
#include "Tests/Engine/Scene/Probe.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

TEST(AssetCheck, NamesTheFileObjectAndFieldOfEachFault)
{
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
        Stage stage({.files = {{"Project.json", R"({"type": "Project", "title": "Test", "scenes": ["Scene"]})"},
                               {"Scene.json", R"({"type": "Scene"})"},
                               {"Thing.json", R"({"type": "Template", )" + members + "}"}},
                     .extraTypes = Probe::Register,
                     .adjust = [](Engine::Options& options) {
                         options.assetFolders.resize(1);
                         options.check = true;
                     }});
        EXPECT_THAT(Engine::CheckAssets(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("Thing.json: "),
                                                                               testing::HasSubstr(fault))));
    }
}

Stage CheckOnly(std::map<std::string, std::string> files)
{
    files.emplace("Project.json", R"({"type": "Project", "title": "Test", "scenes": ["Scene"]})");
    files.emplace("Scene.json", R"({"type": "Scene"})");
    return Stage({.files = std::move(files), .extraTypes = Probe::Register, .adjust = [](Engine::Options& options) {
                      options.assetFolders.resize(1);
                      options.check = true;
                  }});
}

TEST(AssetCheck, NamesWhereAParameterIsGivenForAFaultInIt)
{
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

} // namespace
} // namespace Tests
