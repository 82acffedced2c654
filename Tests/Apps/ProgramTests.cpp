#include "Engine/Assets/AssetFiles.h"
#include "Tests/Support/Shell.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Tests {
namespace {

using testing::HasSubstr;

TEST(Program, ReachesTheMenuWithoutAWindowEvenFromAGarbledProfile)
{
    const TemporaryFolder profile;
    profile.Write("preferences.json", R"({"InputSettings": "{\"look)");
    const ShellResult run = RunShell("tiptoe --headless --frames 600 --verbose --profile " + profile.Path());

    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, testing::ContainsRegex("ConfigProxy is loaded.*scene Scenes/Empty.*scene Scenes/MainMenu"));
}

TEST(Program, RefusesWhatItCannotStartWithInOneLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"--fullscreen", "unknown option \"--fullscreen\""},
        {"--size 1280", "--size needs a size"},
        {"--frames", "--frames needs a value"},
        {"--headless --assets /nowhere", "cannot open the assets folder \"/nowhere\""},
    };
    for (const auto& [arguments, message] : cases) {
        const ShellResult run = RunShell("tiptoe " + arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.output, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
}

TEST(Program, IgnoresWhatEditorsLeaveBehindButRefusesTwoFilesOfOneKey)
{
    const TemporaryFolder assets, profile;
    assets.Write("Project.json", R"({"type": "Project", "title": "Test", "scenes": ["First"]})");
    assets.Write("First.json", R"({"type": "Scene"})");
    assets.Write("First.json~", "{");
    assets.Write(".First.json.swp", "{");
    const std::string check = "tiptoe --check --assets " + assets.Path() + " --profile " + profile.Path();
    EXPECT_EQ(RunShell(check).status, 0);

    assets.Write("First.png", "");
    const ShellResult run = RunShell(check);
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, testing::AllOf(HasSubstr("First.json"), HasSubstr("First.png"), HasSubstr("same key")));
}

TEST(Program, ABrokenFirstSceneFailsTheCheckAndTheStart)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "Scene", "objects": [{"name": "Thing", "positon": 1}]})",
         "First.json: /Thing: positon: unknown field"},
        {R"({"type": "Template", "name": "Thing"})", "First\" is no scene"}};
    for (const auto& [first, fault] : cases) {
        const TemporaryFolder assets, profile;
        assets.Write("Project.json", R"({"type": "Project", "title": "Test", "scenes": ["First"]})");
        assets.Write("First.json", first);
        for (const std::string mode : {"--check", "--headless"}) {
            const ShellResult run =
                RunShell("tiptoe " + mode + " --assets " + assets.Path() + " --profile " + profile.Path());
            EXPECT_EQ(run.status, 1) << first;
            EXPECT_THAT(run.output, mode == "--check" ? HasSubstr(fault) : HasSubstr("First")) << run.output;
        }
    }
}

TEST(Program, PrintsTheComponentReferenceThatDocsHolds)
{
    const TemporaryFolder profile;
    const ShellResult run = RunShell("tiptoe --components --profile " + profile.Path());
    ASSERT_EQ(run.status, 0) << run.output;

    std::ifstream file(Engine::FindFolderNearProgram("docs") + "/components.md");
    ASSERT_TRUE(file) << "docs/components.md is missing";
    std::ostringstream committed;
    committed << file.rdbuf();

    std::istringstream printed(run.output), kept(committed.str());
    std::string printedLine, keptLine;
    int line = 1;
    while (std::getline(printed, printedLine) && std::getline(kept, keptLine) && printedLine == keptLine)
        ++line;
    EXPECT_TRUE(run.output == committed.str())
        << "docs/components.md differs from what the program prints, first at line " << line
        << ". Regenerate it: build/release/bin/tiptoe --components > docs/components.md";
}

} // namespace
} // namespace Tests
