#pragma once

#include "Engine/Core/Math.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

class InputDevices;

/// There is no display, or it cannot draw with OpenGL ES 3.0.
class WindowError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A resizable window with a current OpenGL ES 3.0 context, and the devices that send it events.
class Window {
public:
    /// A window that is not `watched` is only there for its pixels: it may lie off screen and never waits for the
    /// display. Throws `WindowError`.
    Window(const std::string& title, glm::ivec2 size, bool watched);
    ~Window();

    /// Feeds the devices with what has happened since the last call.
    void PumpEvents(InputDevices& devices);
    void SetPointer(bool visible, bool locked);
    void Present();
    /// Sleeps away what is left of a sixtieth of a second, and returns the seconds since the last call.
    float AwaitNextFrame();

    /// In pixels.
    glm::ivec2 Size() const;
    bool IsMinimised() const { return _isMinimised; }
    bool WasClosed() const { return _wasClosed; }

private:
    using Timer = std::chrono::steady_clock;
    struct Native;

    std::unique_ptr<Native> _native;
    Timer::time_point _frameStart = Timer::now();
    Timer::time_point _frameDue = _frameStart;
    bool _isMinimised = false;
    bool _wasClosed = false;
    bool _isPointerLocked = false;
};

} // namespace Engine
