#pragma once

#include "CodeBase/Gameplay/SceneData/MusicData.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"

namespace CodeBase::NpcBehaviour {
class NpcDirector;
}

namespace CodeBase::Gameplay {

/// Cross-fades to the chase music while an NPC pursues the player, and back.
class MusicService : public Engine::Owner, public Utility::IConstructed, public Utility::IManagedUpdate {
public:
    MusicService(const SceneData::MusicData& musicData, NpcBehaviour::NpcDirector& npcDirector);

    void Construct() override;
    void Tick(float deltaTime) override;

private:
    void HandlePursuit(bool isPursuit) { _isPursuit = isPursuit; }

    const SceneData::MusicData& _musicData;
    NpcBehaviour::NpcDirector& _npcDirector;
    bool _isPursuit = false;
    /// What the two volumes always add up to.
    float _defaultVolume = 0;
};

} // namespace CodeBase::Gameplay
