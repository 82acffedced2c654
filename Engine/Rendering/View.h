#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Look.h"
#include "Engine/Rendering/PanelStyle.h"

#include <optional>
#include <span>

namespace Engine {

class LightGrid;
class RenderTarget;
struct PlacedModel;

/// A draw list that stands in the world.
struct Panel {
    DrawList list;
    Mat4 toWorld{1};
    int layer = 0;
    PanelStyle style = PanelStyle::Unlit;
    Vec3 light{1};
};

/// All that one camera shows in one frame.
struct View {
    Mat4 worldToClip{1};
    Vec3 eye{};
    glm::ivec2 size{};
    const RenderTarget* target = nullptr;
    bool hasSky = true;
    bool isAntiAliased = false;
    Look look;
    LightGrid* lights = nullptr;
    /// Set when the shadow map has been drawn for this view.
    std::optional<Mat4> worldToSun;
    /// Near ones first.
    std::span<const PlacedModel* const> models;
    /// Far ones first.
    std::span<const Panel* const> panels;
};

} // namespace Engine
