#include "Engine/Host/Application.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Project.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Injection/Scope.h"
#include "Engine/Scene/World.h"

#include <random>

namespace Engine {
namespace {

struct FullCatalog : TypeCatalog {
    explicit FullCatalog(RegisterGameTypes registerGameTypes)
    {
        RegisterSceneTypes(*this);

        registerGameTypes(*this);
    }
};

} // namespace

/// In the order of the engine's floors. The world comes last, so that its objects end while every system still stands.
struct Application::Systems {
    const Options& options;
    RegisterGameTypes registerGameTypes;

    // Floors 1 and 2
    Logger logger{options.verbose ? LogLevel::Information : LogLevel::Warning, options.logSink};
    Clock clock;
    Random random{options.seed ? *options.seed : std::random_device()()};
    Scheduler scheduler;
    FullCatalog catalog{registerGameTypes};
    AssetLibrary assets{options.assetFolders, options.check};

    // Floor 3

    // Floor 4
    Scopes scopes;

    // Floors 5 and up

    World world;
};

Application::Application(Options options, RegisterGameTypes registerGameTypes)
    : _options(std::move(options)), _systems(new Systems{_options, registerGameTypes})
{
}

Application::~Application()
{
    _systems->scheduler.AbandonAll();
    _systems->world.Clear();
}

void Application::Start()
{
    const std::string& first = _systems->assets.Settings().scenes.front();
    _systems->world.LoadSceneNow(_options.firstScene.empty() ? first : _options.firstScene);
}

void Application::Frame(float seconds)
{
    Systems& systems = *_systems;
    systems.clock.BeginFrame(seconds);

    // 1. Device events, then input-action callbacks.

    // 2. Start callbacks.
    systems.world.RunStarts();

    // 3. Physics steps with their trigger callbacks.
    while (systems.clock.NextPhysicsStep()) {
        systems.world.RunPhysicsStep();
    }

    // 4. Pointer events: after the actions, so the click on an exit button cannot also use the object behind it.

    // 5. Per-frame callbacks, then the entry points.
    systems.world.RunUpdates();
    systems.scopes.TickEntryPoints();

    // 6. Waiting tasks and frame routines.
    systems.scheduler.ResumeDue();

    // 7. Navigation agents, timelines, animation, look-at.

    // 8. Late callbacks, then virtual cameras and distance bands.
    systems.world.RunLateUpdates();

    // 9. Drawing and sound, then end-of-frame waits.

    systems.scheduler.ResumeEndOfFrame();

    // 10. What was destroyed during the frame.
    systems.world.FreeDestroyed();
}

int Application::Run()
{
    for (int frame = 0; !_options.frames || frame < *_options.frames; ++frame)
        Frame();
    return _options.frames && _systems->logger.ErrorCount() > 0 ? 1 : 0;
}

void Application::SetPaused(bool paused)
{
    _systems->world.ReportPause(paused);
}

} // namespace Engine
