/*
 * Builds the engine's systems in one struct, loads the first scene and drives everything frame by
 * frame. Run() loops until quit or the frame limit, through FrameInWindow() when there is a window
 * and straight to Frame() otherwise. Frame() fixes the order in which input, physics, updates,
 * tasks, animation, cameras and drawing see each other's results. A minimised window sets _paused,
 * which skips whole frames, while an ad card lets frames run but passes the freeze on to clock,
 * input and audio.
 */
#include "Engine/Host/Application.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Project.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Cameras/CameraSystem.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Host/HouseAds.h"
#include "Engine/Host/Window.h"
#include "Engine/Injection/Scope.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/PlatformServices.h"
#include "Engine/Rendering/Quality.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/DebugDrawing.h"
#include "Engine/Scene/World.h"
#include "Engine/Timeline/TimelineSystem.h"
#include "Engine/UI/UiSystem.h"

#include <random>

namespace Engine {
namespace {

struct FullCatalog : TypeCatalog {
    explicit FullCatalog(RegisterGameTypes registerGameTypes)
    {
        RegisterSceneTypes(*this);
        RegisterLocalizationTypes(*this);
        RegisterPhysicsTypes(*this);
        RegisterNavigationTypes(*this);
        RegisterRenderingTypes(*this);
        RegisterAudioTypes(*this);
        RegisterAnimationTypes(*this);
        RegisterCamerasTypes(*this);
        RegisterUiTypes(*this);
        RegisterTimelineTypes(*this);
        Add<HouseAds>();

        // Runs once the engine's own types are in. It must point to a function.
        registerGameTypes(*this);
    }
};

std::unique_ptr<Window> OpenWindow(const Options& options, const std::string& title)
{
    if (options.headless)
        return nullptr;
    return std::make_unique<Window>(title, glm::ivec2(options.width, options.height), !options.frames);
}

} // namespace

/// In the order of the engine's floors. The world comes last, so that its objects end while every system still stands.
struct Application::Systems {
    // Refers to Application::_options, which outlives this struct because it is declared before
    // _systems.
    const Options& options;
    RegisterGameTypes registerGameTypes;

    // Floors 1 and 2
    Logger logger{options.verbose ? LogLevel::Information : LogLevel::Warning, options.logSink};
    Clock clock;
    Random random{options.seed ? *options.seed : std::random_device()()};
    Scheduler scheduler;
    FullCatalog catalog{registerGameTypes};
    AssetLibrary assets{options.assetFolders, options.check};
    PlatformServices platform{{.platform = options.phone ? RuntimePlatform::Phone : RuntimePlatform::Desktop,
                               .width = options.width,
                               .height = options.height,
                               .profileFolder = options.profileFolder,
                               .useBrowser = !options.headless}};
    // Members are initialised in the order written: the title needs assets, and rendering below
    // needs window, so this line can move neither above the one nor below the other.
    std::unique_ptr<Window> window = OpenWindow(options, assets.Settings().title);

    // Floor 3
    DebugDrawing debugDrawing{options.debugDraw};
    InputDevices input{options.phone};
    Localization localization{options.headless ? "" : Device::SystemLanguage()};

    // Floor 4
    Scopes scopes;
    PhysicsWorld physics;
    RenderSystem rendering{window != nullptr};
    AudioSystem audio{options.headless || options.silent ? AudioSystem::Output::None : AudioSystem::Output::Speakers};
    AnimationSystem animation;

    // Floors 5 and up
    NavigationWorld navigation;
    CameraSystem cameras;
    UiSystem ui;
    TimelineSystem timelines;

    World world;
};

// Systems is given _options, not the parameter: options has been moved from by then, and Systems
// keeps a reference.
Application::Application(Options options, RegisterGameTypes registerGameTypes)
    : _options(std::move(options)), _systems(new Systems{_options, registerGameTypes})
{
    Quality::SetLevel(_systems->assets.Settings().quality);
}

Application::~Application()
{
    // Waiting tasks go first, before the objects they may refer to.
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
    // Read once, so that clock, audio and input agree on it for this frame.
    const bool frozen = systems.platform.ads.IsCardUp();
    systems.clock.BeginFrame(seconds, frozen);
    systems.audio.SetPaused(frozen || _paused);

    // 1. Device events, then input-action callbacks.
    systems.input.Update(frozen);

    // 2. Start callbacks.
    systems.world.RunStarts();

    // 3. Physics steps with their trigger callbacks.
    while (systems.clock.NextPhysicsStep()) {
        // The clock decides how many fixed steps are due, so one frame may run this several times
        // or not at all.
        systems.world.RunPhysicsStep();
        systems.physics.Step(Clock::PhysicsStep);
    }

    // 4. Pointer events: after the actions, so the click on an exit button cannot also use the object behind it.
    Guarded([&] { systems.ui.Update(); });

    // 5. Per-frame callbacks, then the entry points.
    systems.world.RunUpdates();
    systems.scopes.TickEntryPoints();

    // 6. Waiting tasks and frame routines.
    systems.scheduler.ResumeDue();

    // 7. Navigation agents, timelines, animation, look-at.
    systems.navigation.Update(systems.clock.Delta());
    systems.timelines.Update();
    systems.animation.Update();

    // 8. Callbacks after the updates, then virtual cameras and distance bands, then what asks about the new view.
    systems.world.RunAfterUpdates();
    systems.cameras.Update();
    systems.rendering.OnMeasureDistances();
    Guarded(systems.cameras.OnViewPlaced);

    // 9. Drawing and sound, then end-of-frame waits.
    Draw();
    systems.audio.Update(systems.clock.RealDelta());

    systems.scheduler.ResumeEndOfFrame();

    // 10. What was destroyed during the frame.
    systems.world.FreeDestroyed();
    systems.platform.preferences.Flush();
}

void Application::Draw()
{
    if (DebugDrawing::AreOn())
        _systems->world.DrawDebug();
    // With a screenshot wanted and a limit of 60, frames before number 60 are simulated but not
    // drawn. Without a limit, the comparison with an empty optional is true, so drawing goes on as
    // usual.
    if (_options.screenshot.empty() || Time::Frame() >= _options.frames)
        _systems->rendering.DrawFrame();
    // Runs for undrawn frames too, or their lines would pile up until the one that is drawn.
    _systems->debugDrawing.Clear();
}

int Application::Run()
{
    Window* window = _systems->window.get();
    for (int frame = 0; !Device::QuitRequested() && (!_options.frames || frame < *_options.frames); ++frame) {
        if (window)
            FrameInWindow(*window);
        else
            Frame();
    }
    // Logged errors count only under a frame limit: they turn an exit status of 0 into 1, while a
    // higher status from Device stays.
    const int errorStatus = _options.frames && _systems->logger.ErrorCount() > 0 ? 1 : 0;
    return std::max(Device::ExitStatus(), errorStatus);
}

void Application::FrameInWindow(Window& window)
{
    // A limited run gets the same step every frame, however long the frames really take.
    const float seconds = _options.frames ? FrameSeconds : window.AwaitNextFrame();
    window.PumpEvents(_systems->input);
    if (window.WasClosed())
        Device::Quit();
    // Acts only when the state changes. Preferences are flushed here because Frame(), which
    // otherwise does it, is skipped while paused.
    if (window.IsMinimised() != _paused) {
        SetPaused(window.IsMinimised());
        _systems->platform.preferences.Flush();
    }
    if (_paused)
        return;

    // Comes after the pause check, so the size of a minimised window is not passed on, and before
    // Frame(), so the frame works with the current size.
    _systems->platform.screen.Resize(window.Size().x, window.Size().y);
    Frame(seconds);
    // The mouse that stands in for a finger must stay free to point.
    window.SetPointer(Cursor::IsVisible() || _options.phone, Cursor::IsLocked() && !_options.phone);
    // Must come before Present(), after which the drawn image may no longer be there to read.
    if (!_options.screenshot.empty() && Time::Frame() == _options.frames)
        SaveScreenshot(_options.screenshot);
    window.Present();
}

void Application::SaveScreenshot(const std::string& path)
{
    if (!WritePng(_systems->rendering.ReadScreen(), path))
        Log::Error("{}: cannot write the screenshot", path);
}

void Application::SetPaused(bool paused)
{
    _paused = paused;
    // Sound stays off on return while an ad card is still up, the same rule as in Frame().
    _systems->audio.SetPaused(paused || _systems->platform.ads.IsCardUp());
    _systems->world.ReportPause(paused);
    if (!paused)
        _systems->platform.ads.ReportAppReturn();
}

} // namespace Engine
