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

} // namespace
} // namespace Tests
