#pragma once

#include <map>
#include <string>

namespace Tests {

class Game;

/// The objects of a scene that the real director runs, each followed by a comma: the chores "/Bed1" to "/Bed3", which
/// "/Ann" announces, and a lose ending for her (1) and for "/Bob" (2). "/Ending3" is a way out, and a chore's reward.
std::string SmallInn();
/// The assets that they need.
std::map<std::string, std::string> SmallInnFiles();

constexpr float CatchSeconds = 2.5f;

/// Reports a catch to the director, wherever the player is.
void CatchPlayer(Game& game, std::string_view npc);

} // namespace Tests
