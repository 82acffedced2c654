/*
 * Compares the order in which the game updates its services with a fixed list.
 */
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"
#include "Engine/Core/TypeName.h"
#include "Tests/Support/Game.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

// The player moves before the NPCs look, and the music follows their pursuit in the same frame.
TEST(GameplayFlow, ServicesTickInAFixedOrderAfterThoseOfTheRegistrars)
{
    const std::vector<std::string> expected = {"CameraLook",
                                               "PlayerMovement",
                                               "ObjectInspectionSystem",
                                               "NpcDirector",
                                               "StopTheBarMiniGameSystem",
                                               "StopTheBarMiniGameSystem2",
                                               "AdTimer",
                                               "MusicService"};
    const Game game("[]");

    std::vector<std::string> names;
    for (const auto& entry : game.Service<Engine::RefList<CodeBase::Utility::IManagedUpdate>>()) {
        // Applied to a reference to a polymorphic object, typeid yields the class of the object
        // itself, so the names are not all that of the interface.
        const auto& service = *entry;
        names.push_back(Engine::TypeName(typeid(service)));
    }

    // More names than expected means that other services come first. It also keeps the subtraction
    // below within the vector.
    ASSERT_GT(names.size(), expected.size());
    // Only the tail is compared, so the number of services ahead of it may change.
    EXPECT_EQ(std::vector(names.end() - std::ssize(expected), names.end()), expected);
}

} // namespace
} // namespace Tests
