/*
 * Opens an SDL window with an OpenGL ES 3.0 context, feeds its events to the input devices and
 * paces the frames. The constructor sets hints, starts SDL, sets the context's attributes and then
 * creates window and context, in this order because SDL reads the earlier settings in the later
 * steps. PumpEvents turns closing and minimising into flags and passes most other events to
 * DeviceEvents. An unwatched window accepts a driver that shows nothing and does not wait for the
 * display when it presents.
 */
#include "Engine/Host/Window.h"

#include "Engine/Host/DeviceEvents.h"
#include "Engine/Input/InputDevices.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <thread>
#include <utility>

namespace {

bool s_driverWasLoaded = false;

} // namespace

/// Asked by the leak checker, which would otherwise report all that the graphics driver keeps until the process ends.
extern "C" int __lsan_is_turned_off()
{
    return s_driverWasLoaded;
}

namespace Engine {
namespace {

constexpr std::chrono::nanoseconds FrameLength{1'000'000'000 / 60};
constexpr glm::ivec2 SmallestSize{320, 180};
constexpr int DepthBits = 24;

[[noreturn]] void Fail(std::string_view what)
{
    throw WindowError(fmt::format("{} ({})", what, SDL_GetError()));
}

void OpenDisplay(bool watched)
{
    // Asked before the hint is set below, or the choice made here would pass for one made outside.
    const bool driverWasNamed = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Outside a desktop login, merely trying Wayland prints a complaint of its own.
    if (!driverWasNamed && SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("cannot open a window: there is no display");

    // Without a display SDL quietly falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (watched && !driverWasNamed && (driver == "offscreen" || driver == "dummy"))
        throw WindowError("cannot open a window: there is no display (--headless runs without one)");
}

} // namespace

struct Window::Native {
    // Runs even when the Window constructor throws, since _native is complete by then, so either
    // pointer may still be null. The context goes before its window, and SDL itself last.
    ~Native()
    {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    DeviceEvents deviceEvents;
};

Window::Window(const std::string& title, glm::ivec2 size, bool watched) : _native(std::make_unique<Native>())
{
    s_driverWasLoaded = true;
    // Without these two hints SDL makes mouse events out of touches and touches out of mouse
    // events, and one press would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window the focus also arrives as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise a phone's accelerometer would be listed as a joystick, and its axes would move
    // Stick::Joystick.
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    OpenDisplay(watched);
    // The game is playable without gamepads, so a failure here is no error.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    _native->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_native->window)
        _native->context = SDL_GL_CreateContext(_native->window);
    if (!_native->context)
        Fail("cannot open a window: OpenGL ES 3.0 is not available");

    // A window that was asked for smaller than the usual minimum must keep its size: 200x720 gets
    // a minimum of 200x180.
    const glm::ivec2 smallest = glm::min(size, SmallestSize);
    SDL_SetWindowMinimumSize(_native->window, smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(watched ? 1 : 0);
    SDL_StopTextInput();
}

Window::~Window() = default;

glm::ivec2 Window::Size() const
{
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(_native->window, &size.x, &size.y);
    return size;
}

void Window::PumpEvents(InputDevices& devices)
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL_Event is a union, so its window part has a meaning only in a window event.
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
        if (event.type == SDL_QUIT)
            _wasClosed = true;
        else if (change == SDL_WINDOWEVENT_MINIMIZED || event.type == SDL_APP_WILLENTERBACKGROUND)
            _isMinimised = true;
        else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                 event.type == SDL_APP_DIDENTERFOREGROUND)
            _isMinimised = false;
        else if (change == SDL_WINDOWEVENT_FOCUS_LOST)
            devices.FeedReleaseAll();
        else
            _native->deviceEvents.Feed(event, _native->window, devices);
    }
}

void Window::SetPointer(bool visible, bool locked)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    // The steps below run just on a change; repeated for a free pointer, they would pull it back
    // to the centre each time.
    if (locked == _isPointerLocked)
        return;
    _isPointerLocked = locked;
    if (!locked) {
        // The pointer comes back where the game has believed it to be all along.
        glm::ivec2 size{};
        SDL_GetWindowSize(_native->window, &size.x, &size.y);
        SDL_WarpMouseInWindow(_native->window, size.x / 2, size.y / 2);
    }
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    // The jump to or from the centre then yields no movement in the next mouse event.
    _native->deviceEvents.ForgetMousePosition();
}

void Window::Present()
{
    SDL_GL_SwapWindow(_native->window);
}

// Sleeps until the next frame is due and returns the seconds between the last two wake-ups. Due at
// 100 ms but woken at 101, the following frame is due at 116.7 ms, not 117.7. If that time has
// already passed, the present takes its place, so a slow frame is not followed by a rush of short
// ones.
float Window::AwaitNextFrame()
{
    // Counting from when the last frame was due, not from when it began, keeps late wake-ups from adding up.
    _frameDue = std::max(_frameDue + FrameLength, Timer::now());
    std::this_thread::sleep_until(_frameDue);
    const Timer::time_point previous = std::exchange(_frameStart, Timer::now());
    return std::chrono::duration<float>(_frameStart - previous).count();
}

} // namespace Engine
