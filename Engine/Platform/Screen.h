#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// The surface that the game is shown on, in pixels from the bottom left.
class Screen : public Ambient<Screen> {
public:
    /// Pixels at each edge that a notch or a rounded corner may cover.
    struct Insets {
        float left = 0, right = 0, bottom = 0, top = 0;
    };

    Screen(int width, int height) { Resize(width, height); }

    static int Width() { return Current()._width; }
    static int Height() { return Current()._height; }
    static Vec2 Size() { return Vec2(Width(), Height()); }
    static Rect SafeArea();

    /// The size never drops below one pixel, so callers may divide by it.
    void Resize(int width, int height);
    void SetInsets(Insets insets) { _insets = insets; }

private:
    int _width = 1;
    int _height = 1;
    Insets _insets;
};

} // namespace Engine
