#pragma once

#include "Tests/Support/Stage.h"

namespace Engine {
class Widget;
}

namespace Tests {

/// Whether `TIPTOE_LONG_RUNS` asks for the runs that are too long for every day.
bool WantsLongRuns();

/// The whole shipped game from its start-up, in whichever scene it happens to be.
class WholeGame : public Stage {
public:
    using Stage::Stage;

    bool IsInLevel() const;
    /// The player can walk and look.
    bool HasControl() const;
    /// What a click or a tap could operate right now.
    std::vector<Engine::Widget*> UsableWidgets() const;
    void Click(Engine::Widget& widget);
    /// With the stick on the screen, or else with a key. Forward is (0, 1).
    void Walk(Engine::Vec2 direction, float seconds);
    /// Waits until a widget of that name can be used. False if none turns up.
    [[nodiscard]] bool ClickWhenUsable(std::string_view name);

    /// Does what a player would to be able to walk: waits, and clicks what closes, declines, skips, leaves or starts.
    /// It never gives up a running game for the menu. False if all that does not help.
    [[nodiscard]] bool GainControl();
    /// For the report of a failure.
    std::string Situation() const;
};

} // namespace Tests
