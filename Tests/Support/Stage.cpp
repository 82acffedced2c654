/*
 * Boots the application without a window and advances it in frames of a fixed length. Both
 * constructors end in Launch, which writes the test's files, fills in the options, builds the
 * application and then starts it. The log sink feeds two buffers of the stage for as long as the
 * application lives, and the destructor turns errors still left there into a test failure.
 */
#include "Tests/Support/Stage.h"

#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/AssetFiles.h"
#include "Engine/Assets/TypeCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Tests {
Stage::Stage(const std::string& objects, Setup setup) : _setup(std::move(setup))
{
    _files.Write("Stage.json", R"({"type": "Scene", "objects": )" + objects + "}");
    Launch("Stage");
}

Stage::Stage(Setup setup) : _setup(std::move(setup))
{
    Launch({});
}

Stage::~Stage()
{
    // The application goes first, so that errors logged while it shuts down are counted too.
    _application.reset();
    if (!_errors.empty())
        ADD_FAILURE() << "The application logged errors:\n" << _errors;
}

void Stage::Launch(const std::string& firstScene)
{
    for (const auto& [file, text] : _setup.files)
        _files.Write(file, text);

    Engine::Options options;
    // The test's own folder leads the list, as its files are to be laid over the others.
    options.assetFolders = {_files.Path(), Engine::FindFolderNearProgram("Tests/Fixtures"),
                            Engine::FindFolderNearProgram("Assets/Game")};
    options.profileFolder = Profile().Path();
    options.firstScene = firstScene;
    options.seed = _setup.seed;
    options.phone = _setup.phone;
    options.headless = true;
    options.verbose = true;
    options.logSink = [this](Engine::LogLevel level, std::string_view line) {
        _lines.emplace_back(line);
        if (level >= Engine::LogLevel::Error)
            _errors.append(line).append("\n");
    };
    // This comes after the other options are set, so a test can override each of them, the log
    // sink included.
    if (_setup.adjust)
        _setup.adjust(options);

    _application = std::make_unique<Engine::Application>(options, CodeBase::RegisterGameTypes);
    // The extra types are registered before Start, so that the first scene can already use them.
    if (_setup.extraTypes)
        _setup.extraTypes(Engine::TypeCatalog::Current());
    if (!options.check)
        _application->Start();
}

void Stage::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        _application->Frame(_frameSeconds);
        AfterFrame();
    }
}

void Stage::RunFor(float seconds)
{
    Step(FramesIn(seconds));
}

int Stage::FramesIn(float seconds) const
{
    // Rounds, because a float quotient may fall just short: one second in frames of 0.1 should
    // give 10 frames even if the division yields 9.9999.
    return static_cast<int>(std::lround(seconds / _frameSeconds));
}

bool Stage::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is checked before the first frame and again after each one. With zero seconds
    // it is checked once and no frame runs.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

Engine::SceneObject& Stage::Object(std::string_view path) const
{
    Engine::SceneObject* object = Engine::World::Current().Find(path);
    if (!object)
        throw std::runtime_error(fmt::format("no object \"{}\"", path));
    return *object;
}

bool Stage::Logged(std::string_view text) const
{
    return std::ranges::any_of(_lines,
                               [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace Tests
