#pragma once

#include "Engine/Rendering/Font.h"

#include <optional>

namespace Engine {

/// The two weights of DejaVu Sans, each opened when it is first asked for.
class FontFamily {
public:
    Font& Regular() { return _regular ? *_regular : _regular.emplace(PathOf("DejaVuSans.ttf")); }
    Font& Bold() { return _bold ? *_bold : _bold.emplace(PathOf("DejaVuSans-Bold.ttf")); }

private:
    static std::string PathOf(const char* file) { return std::string("/usr/share/fonts/truetype/dejavu/") + file; }

    std::optional<Font> _regular;
    std::optional<Font> _bold;
};

} // namespace Engine
