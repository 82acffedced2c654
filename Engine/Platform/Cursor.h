#pragma once

#include "Engine/Core/Ambient.h"

namespace Engine {

/// The system pointer as the game wants it. The window applies this each frame.
class Cursor : public Ambient<Cursor> {
public:
    static void SetVisible(bool visible) { Current()._visible = visible; }
    /// A locked pointer stays in the window and reports only its movement.
    static void SetLocked(bool locked) { Current()._locked = locked; }

    static bool IsVisible() { return Current()._visible || Current()._borrowed; }
    static bool IsLocked() { return Current()._locked && !Current()._borrowed; }

    /// A borrowed pointer is visible and free. What the game asked for holds again once it is given back.
    void SetBorrowed(bool borrowed) { _borrowed = borrowed; }

private:
    bool _visible = true;
    bool _locked = false;
    bool _borrowed = false;
};

} // namespace Engine
