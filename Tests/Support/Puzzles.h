#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <string_view>
#include <vector>

// Solving the shipped puzzles from what the screen shows: with the mouse, or with a finger on a phone. Use the object
// first, as a player would. A path names an instance of the puzzle's template. Each solver returns once the puzzle has
// left the screen, and throws if it does not.
namespace Tests {

class Game;

using LockCode = std::array<int, 3>;

/// Looks up the note's clues in its chart, and puts the note down.
LockCode ReadNote(Game& game, std::string_view note);
/// Turns the dials, first to last.
void DialCode(Game& game, std::string_view strongbox, LockCode code);
/// Draws every wire around the obstacles, and waits for the electrons.
void DrawWires(Game& game, std::string_view winchWires);
void PickLock(Game& game);
void CrankWinch(Game& game);
/// Takes up the HUD's offer to finish the open activity, and watches the ad.
void FinishByAd(Game& game);

// The single steps, for tests that go astray on purpose.

/// Where the player sees that point of the world.
Engine::Vec2 PixelOf(Engine::Vec3 point);
/// Runs until the camera has arrived or the object has flown in.
void WaitForCloseUp(Game& game);
/// Presses at the first point and lets go at the last. Points are metres from the middle of the board.
void DragOnBoard(Game& game, std::string_view winchWires, const std::vector<Engine::Vec2>& points);
/// Routes for the red, the yellow and the blue wire that touch nothing.
const std::array<std::vector<Engine::Vec2>, 3>& SafeWireRoutes();
/// Presses the open bar game's button as the marker passes the middle of that zone.
void StopBarIn(Game& game, std::string_view zone);

} // namespace Tests
