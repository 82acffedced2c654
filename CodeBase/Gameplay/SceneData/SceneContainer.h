/*
 * Gives services one typed place to get scene objects from. Describe registers the private members
 * to be filled, and the accessors hand them out by reference, without copying or checking. The
 * class has no other code that changes them, so callers see what the scene data or the scene-wide
 * collection supplied.
 */
#pragma once

#include "CodeBase/Gameplay/SceneData/MusicData.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::NpcBehaviour::Components {
// Forward declarations are enough here, as the class only holds references to these types; code
// that uses a component must include its header.
class BehaviourComponent;
class NpcDecoy;
} // namespace CodeBase::NpcBehaviour::Components

namespace CodeBase::ObjectInspection {
class FadePostprocessingHandler;
class InspectionComponent;
} // namespace CodeBase::ObjectInspection

namespace CodeBase::Parkour {
class ParkourComponent;
}

namespace CodeBase::Player::Components {
class PlayerSpawnPoint;
}

namespace CodeBase::PlayerTask {
class TaskComponent;
}

namespace CodeBase::QuestsFlow {
class SceneFlowHandler;
}

namespace CodeBase::StopTheBarMiniGame {
class StopTheBarComponent;
}

namespace CodeBase::StopTheBarMiniGame2 {
class StopTheBarComponent2;
}

namespace CodeBase::WireDrawing {
class WireDrawingComponent;
}

namespace CodeBase::Gameplay::SceneData {

/// The scene objects that the gameplay scope's own services work on. Left out, each is collected from the scene.
class SceneContainer : public Engine::Component {
public:
    // The keyword struct is needed because this method's name hides the type's name inside the
    // class. The reference is to the member itself and is not const, so a caller can change it,
    // and must not keep it longer than the component lives.
    struct MusicData& MusicData() { return musicData; }
    // The returned list is const: callers can walk it but not add or remove entries.
    const auto& PlayerTaskComponents() const { return playerTaskComponents; }
    const auto& NpcDecoys() const { return npcDecoys; }
    const auto& ParkourComponents() const { return parkourComponents; }
    const auto& SceneFlowHandler() const { return sceneFlowHandler; }
    const auto& BehaviourComponents() const { return behaviourComponents; }
    const auto& PlayerSpawnPoint() const { return playerSpawnPoint; }
    const auto& InspectionComponents() const { return inspectionComponents; }
    const auto& FadePostprocessingHandler() const { return fadePostprocessingHandler; }
    const auto& WireDrawingComponents() const { return wireDrawingComponents; }
    const auto& StopTheBarComponents() const { return stopTheBarComponents; }
    const auto& StopTheBarComponents2() const { return stopTheBarComponents2; }

private:
    void Describe(Engine::Fields& fields) override;

    struct MusicData musicData;
    Engine::RefList<PlayerTask::TaskComponent> playerTaskComponents;
    Engine::RefList<NpcBehaviour::Components::NpcDecoy> npcDecoys;
    Engine::RefList<Parkour::ParkourComponent> parkourComponents;
    // A Ref stands for one object, a RefList for any number, including none.
    Engine::Ref<QuestsFlow::SceneFlowHandler> sceneFlowHandler;
    Engine::RefList<NpcBehaviour::Components::BehaviourComponent> behaviourComponents;
    Engine::Ref<Player::Components::PlayerSpawnPoint> playerSpawnPoint;
    Engine::RefList<ObjectInspection::InspectionComponent> inspectionComponents;
    Engine::Ref<ObjectInspection::FadePostprocessingHandler> fadePostprocessingHandler;
    Engine::RefList<WireDrawing::WireDrawingComponent> wireDrawingComponents;
    Engine::RefList<StopTheBarMiniGame::StopTheBarComponent> stopTheBarComponents;
    Engine::RefList<StopTheBarMiniGame2::StopTheBarComponent2> stopTheBarComponents2;
};

} // namespace CodeBase::Gameplay::SceneData
