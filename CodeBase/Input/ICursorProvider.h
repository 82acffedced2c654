#pragma once

namespace CodeBase::Input {

/// Shows or hides the system pointer.
class ICursorProvider {
public:
    virtual ~ICursorProvider() = default;

    virtual void ShowCursor() = 0;
    virtual void HideCursor() = 0;
};

} // namespace CodeBase::Input
