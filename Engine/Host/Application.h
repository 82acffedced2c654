#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Host/Options.h"

#include <memory>

namespace Engine {

class TypeCatalog;
class Window;

/// Adds a game's own components and assets to the engine's.
using RegisterGameTypes = void (*)(TypeCatalog& catalog);

/// Owns the engine's systems and runs them frame by frame, with a window or without.
class Application {
public:
    static constexpr float FrameSeconds = Clock::FrameSeconds;

    /// Throws if the assets or the window cannot be opened.
    Application(Options options, RegisterGameTypes registerGameTypes);
    ~Application();

    /// Loads the first scene. Throws if it cannot be built.
    void Start();
    void Frame(float seconds = FrameSeconds);
    /// Runs frames until the player quits or `--frames` is reached. Returns the exit status.
    int Run();

    /// The application goes to the background or comes back.
    void SetPaused(bool paused);
    /// Saves the frame just drawn as a PNG file; a failure is logged.
    void SaveScreenshot(const std::string& path);

private:
    struct Systems;

    void FrameInWindow(Window& window);
    void Draw();

    Options _options;
    std::unique_ptr<Systems> _systems;
    bool _paused = false;
};

} // namespace Engine
