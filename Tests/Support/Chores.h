#pragma once

#include "Engine/Core/Math.h"

#include <string_view>

// Doing the chores by hand, with the mouse or a finger. A path names an instance of a template under "Chores/".
namespace Tests {

class Game;

/// Its panel is up, and it can be worked on.
bool IsAtChore();
/// Sits through the announcement, until the chore can be worked on. False if none comes.
[[nodiscard]] bool AwaitChore(Game& game);
void LeaveChore(Game& game);

/// Paints row by row from the bottom, up to that share of the fence's height.
void PaintFence(Game& game, std::string_view path, float share = 1);
/// Clicks the first weed that is left, at most that many times in all.
void PullWeeds(Game& game, std::string_view path, int clicks = 1000);
/// Chops at the right pace, waiting for each new log, for at most that many clicks.
void ChopWood(Game& game, std::string_view path, int clicks = 1000);

} // namespace Tests
