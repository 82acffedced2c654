#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::NpcBehaviour {

class PushDownAutomata;

/// Leads from an NPC's object to its automaton, for whoever wants to see what it is up to.
class DebugComponent : public Engine::Component {
public:
    Engine::Ref<NpcBehaviour::PushDownAutomata> PushDownAutomata;
};

} // namespace CodeBase::NpcBehaviour
