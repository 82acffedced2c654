/*
 * Runs the built programs through a shell and checks their exit status and output, so what is
 * tested is what a user at a terminal would see. Tests that need their own assets or profile write
 * them to temporary folders first and pass the paths on the command line. The expected status is 0
 * for success, 1 for faults in a project's content and 2 for a command or an assets folder that is
 * refused outright. Several tests also count line breaks, to catch messages that are repeated or
 * spill over.
 */
#include "Engine/Assets/AssetFiles.h"
#include "Engine/Host/Options.h"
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
    // The text breaks off inside a string, so it is not valid JSON; the program must still get as
    // far as the menu.
    profile.Write("preferences.json", R"({"InputSettings": "{\"look)");
    const ShellResult run = RunShell("tiptoe --headless --frames 600 --verbose --profile " + profile.Path());

    EXPECT_EQ(run.status, 0) << run.output;
    // The pattern also fixes the order: configuration first, then the empty scene, then the menu.
    EXPECT_THAT(run.output, testing::ContainsRegex("ConfigProxy is loaded.*scene Scenes/Empty.*scene Scenes/MainMenu"));
}

TEST(Program, RefusesWhatItCannotStartWithInOneLine)
{
    // `--size 1280` does have a value, but one number is no size, hence a message of its own.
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
        // One line break means the message stands alone, with no usage text or second error after
        // it.
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
}

TEST(Program, ListsItsOptionsWhenAskedForHelp)
{
    // Covers the three programs, both spellings of the option and help asked for after another
    // option.
    const std::pair<std::string, std::string> cases[] = {
        {"tiptoe --help", "--check"},          {"tiptoe -h", "--screenshot FILE"},
        {"tiptoe-chess --help", "--headless"}, {"tiptoe --phone --help", "--help, -h"},
        {"tiptoe-view --help", "--out FILE"},  {"tiptoe-view -h", "--assets DIR"},
    };
    for (const auto& [command, option] : cases) {
        const ShellResult run = RunShell(command);
        EXPECT_EQ(run.status, 0) << command << ": " << run.output;
        EXPECT_THAT(run.output, HasSubstr(option)) << command;
        EXPECT_THAT(run.output, testing::StartsWith("usage: ")) << command;
    }
}

/// A game with one scene and two string tables, in the languages that `locales` lists.
void WriteSmallGame(const TemporaryFolder& assets, const std::string& locales)
{
    assets.Write("Project.json", R"({"type": "Project", "title": "Test", "scenes": ["First"]})");
    assets.Write("First.json", R"({"type": "Scene", "objects": [{"name": "Thing"}]})");
    assets.Write("Locales.json", R"({"type": "LocaleList", "locales": )" + locales + "}");
    // Four texts have a German version, three here and one in the other table; a test below counts
    // on that.
    assets.Write("Strings/Words.json", R"({"type": "StringTable", "entries": {
        "a": {"en": "A", "de": "A"}, "b": {"en": "B", "de": "B"}, "c": {"en": "C", "de": "C"}}})");
    assets.Write("Strings/More.json", R"({"type": "StringTable", "entries": {"d": {"en": "D", "de": "D"}}})");
}

TEST(Program, ADamagedListOfLocalesIsOneFaultAmongOthers)
{
    const TemporaryFolder assets, profile;
    // The first locale lacks its `name` and the second has a misspelled `code`; both faults must
    // be reported, not just the first.
    WriteSmallGame(assets, R"([{"code": "en"}, {"name": "German", "cod": "de"}])");
    // Replaces the faultless scene written by `WriteSmallGame`, so it must come after that call.
    assets.Write("First.json", R"({"type": "Scene", "objects": [{"name": "Thing", "positon": 1}]})");

    const ShellResult run = RunShell("tiptoe --check --assets " + assets.Path() + " --profile " + profile.Path());
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, testing::AllOf(HasSubstr("Locales.json: locales[0].name: required, but missing"),
                                           HasSubstr("Locales.json: locales[1].cod: unknown field"),
                                           HasSubstr("First.json: /Thing: positon: unknown field")));
    EXPECT_THAT(run.output, testing::Not(HasSubstr("no locale"))) << "the texts in German follow from that fault";
}

TEST(Program, ALocaleTakenAwayIsReportedOnceAndThePlayStillStarts)
{
    const TemporaryFolder assets, profile;
    WriteSmallGame(assets, R"([{"code": "en", "name": "English"}])");
    const std::string folders = " --assets " + assets.Path() + " --profile " + profile.Path();

    const ShellResult check = RunShell("tiptoe --check" + folders);
    EXPECT_EQ(check.status, 1);
    // Names the text `d` in full and counts the other three, `a`, `b` and `c`. The 2 tables
    // include the one already named.
    EXPECT_THAT(check.output, testing::EndsWith(R"(More.json: entries.d.de: no locale "de"; )"
                                                R"(3 more texts in 2 tables are in "de" too)"
                                                "\n"));
    EXPECT_EQ(std::ranges::count(check.output, '\n'), 1) << check.output;
    EXPECT_EQ(RunShell("tiptoe --headless --frames 5" + folders).status, 0);
}

TEST(Program, IgnoresWhatEditorsAndToolsLeaveBehindButRefusesTwoFilesOfOneKey)
{
    const TemporaryFolder assets, profile;
    assets.Write("Project.json", R"({"type": "Project", "title": "Test", "scenes": ["First"]})");
    assets.Write("First.json", R"({"type": "Scene"})");
    // None of these leftovers holds valid JSON, so one that was read as an asset would keep the
    // check from returning 0.
    assets.Write("First.json~", "{");
    assets.Write(".First.json.swp", "{");
    assets.Write(".git/hooks/commit-msg.sample", "#!/bin/sh");
    assets.Write("Props/.history/Door.json", "{");
    const std::string check = "tiptoe --check --assets " + assets.Path() + " --profile " + profile.Path();
    EXPECT_EQ(RunShell(check).status, 0);

    // A key leaves out the file's ending, so `First.png` collides with `First.json`.
    assets.Write("First.png", "");
    const ShellResult run = RunShell(check);
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, testing::AllOf(HasSubstr("First.json"), HasSubstr("First.png"), HasSubstr("same key")));
}

TEST(Program, ABrokenFirstSceneFailsTheCheckAndTheStart)
{
    // The first case has a misspelled field; the second is well-formed JSON but of the wrong type.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "Scene", "objects": [{"name": "Thing", "positon": 1}]})",
         "First.json: /Thing: positon: unknown field"},
        {R"({"type": "Template", "name": "Thing"})", "First\" is no scene"}};
    for (const auto& [first, fault] : cases) {
        const TemporaryFolder assets, profile;
        assets.Write("Project.json", R"({"type": "Project", "title": "Test", "scenes": ["First"]})");
        assets.Write("First.json", first);
        // Named as `std::string` because the list holds literals: with plain pointers, `+` would
        // not compile and `==` would compare addresses.
        for (const std::string mode : {"--check", "--headless"}) {
            const ShellResult run =
                RunShell("tiptoe " + mode + " --assets " + assets.Path() + " --profile " + profile.Path());
            EXPECT_EQ(run.status, 1) << first;
            // The check must state the exact fault, while a start need only name the scene.
            EXPECT_THAT(run.output, mode == "--check" ? HasSubstr(fault) : HasSubstr("First")) << run.output;
        }
    }
}

TEST(Program, TheCheckOfEitherGameReportsAProjectThatCannotBeRead)
{
    for (const std::string program : {"tiptoe", "tiptoe-chess"}) {
        const TemporaryFolder assets, profile;
        assets.Write("Project.json", R"({"type": "Project", "title": "Te)");
        // Standard error is thrown away, so the report must arrive on standard output.
        const ShellResult run =
            RunShell(program + " --check --assets " + assets.Path() + " --profile " + profile.Path() + " 2>/dev/null");
        EXPECT_EQ(run.status, 1) << program;
        EXPECT_THAT(run.output, testing::StartsWith(assets.Path() + "/Project.json: parse error at line 1")) << program;
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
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
    // Counts the lines that agree: if the first two match and the third differs, `line` ends at 3.
    // It also stops where the shorter text ends.
    while (std::getline(printed, printedLine) && std::getline(kept, keptLine) && printedLine == keptLine)
        ++line;
    // Compares the texts whole, since reading by lines overlooks a missing last line break.
    // `EXPECT_TRUE` keeps a failure from printing both texts in full.
    EXPECT_TRUE(run.output == committed.str())
        << "docs/components.md differs from what the program prints, first at line " << line
        << ". Regenerate it: build/release/bin/tiptoe --components > docs/components.md";
}

TEST(Program, EachProgramSignsItsComponentReferenceAndLinksOnlyItsOwnGuide)
{
    const TemporaryFolder profile;
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"tiptoe", "Written by `tiptoe --components`", true},
        {"tiptoe-chess", "Written by `tiptoe-chess --components`", false},
    };
    for (const auto& [program, signature, linksTheGuide] : cases) {
        const ShellResult run = RunShell(program + " --components --profile " + profile.Path());
        ASSERT_EQ(run.status, 0) << program << ": " << run.output;
        // If the marker is not found, `find` gives `npos` and the heading is the whole output.
        const std::string heading = run.output.substr(0, run.output.find("\n\nIn each table"));
        EXPECT_THAT(heading, HasSubstr(signature)) << heading;
        EXPECT_EQ(heading.find("making-a-level.md") != std::string::npos, linksTheGuide) << heading;
    }
}

TEST(Program, TheReadmeListsTheOptionsThatHelpPrints)
{
    std::string table = "| option | meaning |\n|---|---|\n";
    for (const Engine::OptionLine& line : Engine::Options::Lines()) {
        std::string option;
        // Wraps each spelling in its own pair of backquotes, so "--help, -h" gives two code spans
        // with a comma between.
        for (std::string_view rest = line.option; !rest.empty();) {
            const std::size_t comma = rest.find(", ");
            option += fmt::format("{}`{}`", option.empty() ? "" : ", ", rest.substr(0, comma));
            rest = comma == std::string_view::npos ? "" : rest.substr(comma + 2);
        }
        table += fmt::format("| {} | {} |\n", option, line.meaning);
    }

    std::ifstream file(Engine::FindFolderNearProgram("docs") + "/../README.md");
    ASSERT_TRUE(file) << "README.md is missing";
    std::ostringstream readme;
    readme << file.rdbuf();
    // The line breaks around the table make it start on a line of its own and end before a blank
    // line, so an extra row in the README fails too.
    EXPECT_THAT(readme.str(), HasSubstr("\n" + table + "\n")) << "The README's table of options should be:\n" << table;
}

} // namespace
} // namespace Tests
