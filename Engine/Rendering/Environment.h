#pragma once

#include "Engine/Rendering/Look.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A scene's sun, sky, ambient light and fog.
class Environment : public Component {
public:
    const LookSettings& Settings() const { return settings; }
    /// Where walls and roofs stop light; empty if nowhere.
    Bounds LitArea() const;

private:
    struct Area {
        Vec3 from;
        Vec3 to;

        void Describe(Fields& fields) { fields.Required("from", from).Required("to", to); }
    };

    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    LookSettings settings;
    std::optional<Area> litArea;
};

} // namespace Engine
