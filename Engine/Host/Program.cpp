/*
 * Takes a program from its arguments to its exit status: parses the options, builds the
 * Application, then checks the assets, prints the component reference or starts and runs the game.
 * A std::exception on the way is printed to standard error and becomes a failure status.
 */
#include "Engine/Host/Program.h"

#include "Engine/Assets/AssetFiles.h"
#include "Engine/Host/AssetCheck.h"
#include "Engine/Host/ComponentReference.h"

namespace Engine {
namespace {

constexpr int Failed = 1;
constexpr int CannotStart = 2;

std::string_view ProgramName(std::string_view path)
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

int PrintFaults()
{
    const std::vector<std::string> faults = CheckAssets();
    for (const std::string& fault : faults)
        fmt::print("{}\n", fault);
    if (faults.empty())
        fmt::print("The assets are sound.\n");
    return faults.empty() ? 0 : Failed;
}

} // namespace

int RunProgram(int argc, char** argv, const std::string& assetFolder, RegisterGameTypes registerGameTypes,
               const ReferenceNotes& notes)
{
    int statusOnFailure = CannotStart;
    try {
        Options options = Options::Parse({argv + 1, argv + argc});
        if (options.help) {
            fmt::print("usage: {} [OPTION]...\n{}", ProgramName(argv[0]), Options::Help());
            return 0;
        }
        if (options.assetFolders.empty())
            options.assetFolders = {FindFolderNearProgram(assetFolder)};

        Application application(options, registerGameTypes);
        // The setup has succeeded by now, so an exception from here on gives status 1 instead of
        // 2.
        statusOnFailure = Failed;
        if (options.check)
            return PrintFaults();
        if (options.components) {
            fmt::print("{}", ComponentReference(notes, ProgramName(argv[0])));
            return 0;
        }
        application.Start();
        return application.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", ProgramName(argv[0]), error.what());
        return statusOnFailure;
    }
}

} // namespace Engine
