#pragma once

#include "Engine/Core/Ambient.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Engine {

struct QualityLevel {
    std::string_view name;
    /// Texels a side of the sun's shadow map; 0 for none.
    int shadowMapSide;
    bool isAntiAliased;
};

/// How much is spent on the picture.
class Quality : public Ambient<Quality> {
public:
    static constexpr std::array Levels{QualityLevel{"Low", 0, false}, QualityLevel{"Medium", 1024, false},
                                       QualityLevel{"High", 1536, true}};

    static int Level() { return Current()._level; }
    /// A number out of range gives the nearest level.
    static void SetLevel(int level) { Current()._level = std::clamp(level, 0, static_cast<int>(Levels.size()) - 1); }
    static const QualityLevel& Settings() { return Levels[Level()]; }

private:
    int _level = 0;
};

} // namespace Engine
