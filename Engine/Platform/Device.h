#pragma once

#include "Engine/Core/Ambient.h"

#include <algorithm>
#include <array>
#include <string>

namespace Engine {

enum class RuntimePlatform { Desktop, Phone };

constexpr auto NamesOf(RuntimePlatform)
{
    return std::array{"Desktop", "Phone"};
}

/// What the game runs on, and the way to leave it.
class Device : public Ambient<Device> {
public:
    explicit Device(RuntimePlatform platform) : _platform(platform) {}

    static RuntimePlatform Platform() { return Current()._platform; }
    static bool IsMobile() { return Platform() == RuntimePlatform::Phone; }
    /// The code of the language that the player has set the system to, such as "de"; it may be empty.
    static std::string SystemLanguage();

    /// The application ends after this frame.
    static void Quit() { Current()._quitRequested = true; }
    static bool QuitRequested() { return Current()._quitRequested; }
    /// However the application ends from now on, by a quit or by closing its window, it ends with at least this
    /// status. Of several, the highest wins.
    static void SetExitStatus(int exitStatus) { Current()._exitStatus = std::max(Current()._exitStatus, exitStatus); }
    /// What the program ends with, unless it has more to report: 0 until a status is set.
    static int ExitStatus() { return Current()._exitStatus; }

private:
    RuntimePlatform _platform;
    bool _quitRequested = false;
    int _exitStatus = 0;
};

} // namespace Engine
