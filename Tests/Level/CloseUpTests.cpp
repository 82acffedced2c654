#include "CodeBase/Npc/Sight.h"
#include "CodeBase/NpcBehaviour/States/CaughtPlayerState.h"
#include "Engine/Cameras/CameraBrain.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Tests/Support/Watchers.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Tests {
namespace {

using Engine::Vec3;

/// What stands between a face and the camera that shows it, or nothing. The player has no body to be seen.
std::string Between(Vec3 face, Vec3 lens)
{
    const float distance = glm::distance(face, lens);
    const Engine::LayerMask seen = Engine::PhysicsWorld::DefaultLayers() & ~Engine::LayerMask::Named("Player");
    const auto hit = Engine::PhysicsWorld::Current().CastRay({face, (lens - face) / distance}, distance, seen);
    return hit ? hit->collider->Object().Path() : "";
}

Game YardWithWatchers()
{
    return Game(std::string("[") + IdleGameplay + R"(
        {"name": "Navigation", "components": {"NavigationMesh": {"center": [0, 2.5, 0], "size": [39.6, 6, 39.6]}}},
        {"template": "Level/Yard"}, {"template": "Level/Inn"}, {"template": "Level/Shed"}, {"template": "Level/Signs"},
        {"template": "Level/Doors"}, {"template": "Level/Watchers"}, {"template": "Level/Chores"}, {"template": "Level/Endings"},
        {"template": "Level/Decoys"}, {"template": "Level/Stealth"}, {"template": "Level/Fireside"}])",
                WithIdleDirector());
}

// The catch camera rides in front of the watcher, so each catch puts it somewhere else. A catch can come wherever a
// watcher goes, and the player may be caught at arm's length or at the edge of reach, from any side.
TEST(CloseUps, ACatchShowsTheWatchersFaceWhereverItHappens)
{
    Game game = YardWithWatchers();
    // A catch cuts to its camera, and the next one must not find the view still on its way back to the player.
    game.First<Engine::CameraBrain>().SetDefaultBlendTime(0);
    const Engine::LayerMask sight =
        Engine::LayerMask::Named("Default") | Engine::LayerMask::Named("Door") | Engine::LayerMask::Named("Player");
    int catches = 0;
    for (const char* watcher : {"Innkeeper", "Cook"}) {
        Engine::SceneObject& npc = game.Object(fmt::format("/Watchers/{}", watcher));
        const Engine::SceneObject& eyes = *npc.Find("Eyes");
        const auto& camera = *Engine::Ref<Engine::VirtualCamera>(npc.Find("CatchCamera")->Get<Engine::VirtualCamera>());
        for (const auto& place : game.Object(fmt::format("/Watchers/{}Places", watcher)).Children()) {
            for (int yaw = 0; yaw < 360; yaw += 45) {
                for (const float reach : {0.6f, 1.4f}) {
                    const Vec3 toward(std::sin(glm::radians(float(yaw))), 0, std::cos(glm::radians(float(yaw))));
                    npc.Get<Engine::NavigationAgent>()->SetEnabled(false);
                    npc.SetPosition(place->Position());
                    game.player.PlaceAt(place->Position() + toward * reach, float(yaw + 180));
                    game.Step();
                    if (!CodeBase::Npc::RayReachesPlayer(eyes.Position(), game.player.Eye().Position(), reach + 1,
                                                         sight))
                        continue;
                    ++catches;
                    MindOf(npc).Push<CodeBase::NpcBehaviour::States::CaughtPlayerState>();
                    game.Step();
                    const std::string where =
                        fmt::format("{} at {}, caught from {}° at {} m", watcher, place->Name(), yaw, reach);
                    EXPECT_EQ(Between(eyes.Position(), camera.State().position), "") << where;
                    // Where only the player's unseen body stands in the way, the camera is not drawn in close to the
                    // face.
                    if (const Vec3 own = camera.Object().Position(); Between(eyes.Position(), own).empty()) {
                        EXPECT_GT(glm::distance(eyes.Position(), camera.State().position),
                                  glm::distance(eyes.Position(), own) / 2)
                            << where;
                    }
                    MindOf(npc).Reset();
                    game.Step();
                }
            }
        }
    }
    EXPECT_GT(catches, 150);
}

// The chore's cutscene shows its watcher at the chore's spot, with the player beside the chore.
TEST(CloseUps, EveryChoreIsAnnouncedToAFaceInClearView)
{
    Game game = YardWithWatchers();
    constexpr float EyeHeight = 1.6f;
    for (const char* chore : {"Fence", "Weeds", "Wood"}) {
        Engine::SceneObject& spot = game.Object(fmt::format("/Chores/{}/NpcSpot", chore));
        game.player.PlaceAt(game.Object(fmt::format("/Chores/{}/PlayerSpot", chore)).Position());
        game.Step();
        const Vec3 face = spot.Position() + Vec3(0, EyeHeight, 0);
        EXPECT_EQ(Between(face, spot.Find("Portrait")->Position()), "") << chore;
    }
}

} // namespace
} // namespace Tests
