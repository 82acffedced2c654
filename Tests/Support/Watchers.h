#pragma once

#include "CodeBase/NpcBehaviour/PushDownAutomata.h"
#include "Tests/Support/Game.h"

namespace Tests {

/// The automaton of the NPC at that object.
CodeBase::NpcBehaviour::PushDownAutomata& MindOf(const Engine::SceneObject& npc);

/// Its top state without the ending, such as "Pursuit".
std::string StateOf(const Engine::SceneObject& npc);

/// An instance of "Level/Gameplay" whose director assigns no chore and ignores catches, followed by a comma. The
/// setup must come from `WithIdleDirector`.
extern const char IdleGameplay[];
Setup WithIdleDirector(Setup setup = {});

} // namespace Tests
