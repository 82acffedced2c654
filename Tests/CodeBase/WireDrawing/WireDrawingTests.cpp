/*
 * Draws wires on the workshop's board by dragging the mouse and follows the electrons that then
 * run along them. A drag becomes a path of points, a release at the right end completes a wire,
 * and with the wires complete the electrons either reach their ends or hit an obstacle and wipe
 * the board. Most tests open the board first, because dragging needs its view, and then step the
 * stage while the electrons travel.
 */
#include "CodeBase/WireDrawing/Wire.h"
#include "CodeBase/WireDrawing/WireDrawingComponent.h"
#include "Engine/Input/InputDevices.h"
#include "Tests/Support/Workshop.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace CodeBase::WireDrawing;
using Engine::Vec2;
using Engine::Vec3;

constexpr char Board[] = "/Shop/Wires/Board";
constexpr char RedWire[] = "/Shop/Wires/Face/Red";
// Start and end are in the board's own coordinates; ToWorld turns them into places in the scene.
constexpr Vec2 RedStart{-0.68f, 0.32f};
constexpr Vec2 RedEnd{0.68f, 0};

void Draw(Workshop& shop, const std::vector<Vec2>& route)
{
    DragOnBoard(shop, "/Shop/Wires", route);
}

// Index 0 of the safe routes belongs to the red wire, which the tests then draw in their own way.
void DrawAllButRed(Workshop& shop)
{
    Draw(shop, SafeWireRoutes()[1]);
    Draw(shop, SafeWireRoutes()[2]);
}

TEST(Wires, APathGetsAPointEveryTenCentimetres)
{
    Workshop shop;
    Wire& wire = shop.Get<Wire>(RedWire);
    const Vec3 start = wire.Path().front();
    // A move of 0.019 along the board is too short to add a point, and the distance of 1 in depth
    // must not count towards it.
    wire.DrawWire(start + Vec3(0.019f, 0, 1));
    EXPECT_EQ(wire.Path().size(), 1u);

    wire.DrawWire(start + Vec3(0.35f, 0, 0));
    // A pull of 0.35 gives the start, a second point on the same spot, one at each full 0.1 and
    // the tip at 0.35: six points.
    const std::vector along{0.0f, 0.0f, 0.1f, 0.2f, 0.3f, 0.35f};
    ASSERT_EQ(wire.Path().size(), along.size());
    for (std::size_t index = 0; index < along.size(); ++index)
        EXPECT_NEAR(wire.Path()[index].x - start.x, along[index], 1e-4f);
}

TEST(Wires, OnlyAReleaseAtItsOwnEndKeepsAWire)
{
    Workshop shop;
    shop.Open(Board);
    const Wire& wire = shop.Get<Wire>(RedWire);
    // Just short of the end, at another wire's end, and off the board.
    for (const Vec2 release : {Vec2(0.55f, 0), Vec2(0.68f, 0.32f), Vec2(0, -0.62f)}) {
        Draw(shop, {RedStart, release});
        EXPECT_FALSE(wire.IsCompleted());
        EXPECT_EQ(wire.Path().size(), 1u);
    }
    // The end is at 0.68, so this release is 0.08 away and accepted, while 0.55 above was 0.13
    // away and refused.
    Draw(shop, {RedStart, {0.6f, 0}});
    EXPECT_TRUE(wire.IsCompleted());

    const std::size_t points = wire.Path().size();
    // A completed wire must not be picked up again, so a new drag from its start leaves the path
    // as it was.
    Draw(shop, {RedStart, {0, 0}});
    EXPECT_EQ(wire.Path().size(), points);
}

TEST(Wires, AnElectronThatTouchesAnObstacleWipesTheBoard)
{
    Workshop shop;
    shop.Open(Board);
    DrawAllButRed(shop);
    Draw(shop, {RedStart, RedEnd});
    // Drawing through an obstacle is allowed; the failure comes later, when the electron gets
    // there.
    EXPECT_FALSE(shop.HasFailed());
    EXPECT_TRUE(shop.RunUntil([&] { return shop.HasFailed(); }, 2));
    for (const auto& wire : Engine::World::Current().FindAll<Wire>())
        EXPECT_EQ(wire->Path().size(), 1u);

    // Leaves time for any electron still under way: after the wipe none may arrive and solve the
    // board.
    shop.RunFor(3);
    EXPECT_FALSE(shop.IsSolved());
    DrawWires(shop, "/Shop/Wires");
    EXPECT_TRUE(shop.IsSolved());
}

TEST(Wires, AFlickWithinOneFrameDoesNotSkipTheObstacles)
{
    Workshop shop;
    shop.Open(Board);
    DrawAllButRed(shop);
    const Engine::SceneObject& board = shop.Object(Board);
    shop.hands.MoveMouseTo(PixelOf(board.ToWorld({RedStart, 0})));
    shop.hands.Hold(Engine::MouseButton::Left);
    // The jump to the end is fed straight to the input, with no frame before the release. The path
    // must still be filled in between, or the electron would pass the obstacles.
    Engine::InputDevices::Current().FeedMouseMove(PixelOf(board.ToWorld({RedEnd, 0})), {});
    shop.hands.Release(Engine::MouseButton::Left);
    EXPECT_TRUE(shop.RunUntil([&] { return shop.HasFailed(); }, 2));
}

TEST(Wires, ClosingAndResettingForgetWiresRunsAndArrivals)
{
    for (const char* button : {"WireDrawingView/Exit", "WireDrawingView/Reset"}) {
        SCOPED_TRACE(button);
        Workshop shop;
        int arrivals = 0;
        for (const auto& wire : Engine::World::Current().FindAll<Wire>())
            wire->OnSuccess.Subscribe(wire.Get(), [&] { ++arrivals; });
        // So many segments that the red electron arrives well after the others.
        std::vector<Vec2> detour = SafeWireRoutes()[0];
        // Each loop adds two points before the last one, so the route still ends at the red end.
        // Twenty loops add roughly 16 units of way.
        for (int loop = 0; loop < 20; ++loop)
            detour.insert(detour.end() - 1, {{0.6f, 0.2f}, {0.6f, -0.2f}});

        shop.Open(Board);
        DrawAllButRed(shop);
        Draw(shop, detour);
        // Two wires have arrived and red is still running, which is the moment at which closing or
        // resetting must stop it.
        ASSERT_TRUE(shop.RunUntil([&] { return arrivals == 2; }));
        Click(shop, button);
        shop.RunFor(6);
        EXPECT_EQ(arrivals, 2);

        // Exit gives the controls back, so the board has to be opened again; after Reset it is
        // still open.
        if (shop.HasControl())
            shop.Open(Board);
        EXPECT_FALSE(shop.Get<Wire>(RedWire).IsCompleted());
        DrawWires(shop, "/Shop/Wires");
        // Two arrivals from before and three from the new run make 5. A leftover electron would
        // make it more.
        EXPECT_EQ(arrivals, 5);
    }
}

TEST(Wires, ClicksDuringARunChangeNothingAndABoardCompletesOnce)
{
    Workshop shop;
    auto& board = shop.Get<WireDrawingComponent>(Board);
    int successes = 0;
    board.OnSuccess.Subscribe(&board, [&] { ++successes; });
    shop.Open(Board);
    DrawAllButRed(shop);
    Draw(shop, SafeWireRoutes()[0]);

    shop.RunFor(1);
    const Engine::SceneObject& electron = shop.Object("/Shop/Wires/Face/Red/Electron");
    const std::size_t points = shop.Get<Wire>(RedWire).Path().size();
    const float halfWay = electron.Position().x;
    shop.hands.Click();
    // The electron must have moved on during the click; one sent back to the start would be behind
    // halfWay.
    EXPECT_GT(electron.Position().x, halfWay);
    EXPECT_EQ(shop.Get<Wire>(RedWire).Path().size(), points);

    EXPECT_TRUE(shop.RunUntil([&] { return shop.IsSolved(); }, 1.6f));
    // Completing a solved board again must not raise its event a second time.
    board.Complete();
    EXPECT_EQ(successes, 1);
}

} // namespace
} // namespace Tests
