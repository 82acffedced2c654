#pragma once

#include "Tests/Support/Game.h"
#include "Tests/Support/Puzzles.h"
#include "Tests/Support/Widgets.h"

namespace Tests {

/// A game with every puzzle in the player's reach, below "/Shop": Box, Note, Padlock, Wires and Winch.
class Workshop : public Game {
public:
    explicit Workshop(Setup setup = {}) : Game(R"([{"template": "Fixtures/Workshop"}])", std::move(setup)) {}

    /// Uses the object, and waits until it is seen close up.
    void Open(std::string_view path)
    {
        player.Use(path);
        WaitForCloseUp(*this);
    }

    /// Whether any puzzle has raised its designer event for that.
    bool IsSolved() const { return Object("/Shop/Solved").IsActive(); }
    bool HasFailed() const { return Object("/Shop/Failed").IsActive(); }
};

} // namespace Tests
