#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"

namespace Engine {

/// The system pointer as the game wants it. The window applies this each frame.
class Cursor : public Ambient<Cursor> {
public:
    static void SetVisible(bool visible) { Current()._visible = visible; }
    /// A locked pointer stays in the window and reports only its movement.
    static void SetLocked(bool locked)
    {
        Current().Change([&](Cursor& cursor) { cursor._locked = locked; });
    }

    static bool IsVisible() { return Current()._visible || Current()._borrowed; }
    static bool IsLocked() { return Current()._locked && !Current()._borrowed; }

    /// A borrowed pointer is visible and free. What the game asked for holds again once it is given back.
    void SetBorrowed(bool borrowed)
    {
        Change([&](Cursor& cursor) { cursor._borrowed = borrowed; });
    }

    /// The pointer has just become locked, whether the game asked or a borrowed pointer was given back.
    Event<> OnLocked;

private:
    template <class Edit>
    void Change(Edit edit)
    {
        const bool wasLocked = IsLocked();
        edit(*this);
        if (!wasLocked && IsLocked())
            OnLocked();
    }

    bool _visible = true;
    bool _locked = false;
    bool _borrowed = false;
};

} // namespace Engine
