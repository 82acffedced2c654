/*
 * Plays the chores through the pointer alone: points on the objects are projected to pixels by the
 * main camera, then dragged over or clicked. Whether a chore is open is read from its leave
 * button. Each working loop checks this before every stroke, so it ends early when the chore does.
 */
#include "Tests/Support/Chores.h"

#include "CodeBase/PlayerTask/Weeding/Weed.h"
#include "Engine/Rendering/Camera.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

namespace Tests {
namespace {

constexpr char LeaveButton[] = "Controls/Leave";

Engine::Vec2 PixelOf(const Engine::SceneObject& object, Engine::Vec3 localPoint)
{
    return Engine::Camera::Main()->WorldToScreenPoint(object.ToWorld(localPoint));
}

} // namespace

bool IsAtChore()
{
    return IsShown(LeaveButton);
}

bool AwaitChore(Game& game)
{
    if (!game.RunUntil(IsAtChore, 20))
        return false;
    // Until the view has settled.
    game.RunFor(1);
    return true;
}

void LeaveChore(Game& game)
{
    Click(game, LeaveButton);
    game.RunFor(1);
}

void PaintFence(Game& game, std::string_view path, float share)
{
    constexpr Engine::Vec2 HalfSize{1.44f, 0.77f};
    constexpr float RowHeight = 0.07f;

    const Engine::SceneObject& surface = *game.Object(path).Find("Surface");
    // The limit maps the share onto heights from -0.77 to 0.77: a share of 0.5 gives 0.77 * (2 *
    // 0.5 - 1) = 0, the middle of the fence.
    for (float y = -HalfSize.y; y <= HalfSize.y * (2 * share - 1) && IsAtChore(); y += RowHeight) {
        Drag(game, PixelOf(surface, {-HalfSize.x, y, 0}), PixelOf(surface, {HalfSize.x, y, 0}), 30);
        game.Step(4);
    }
}

void PullWeeds(Game& game, std::string_view path, int clicks)
{
    for (; clicks > 0 && IsAtChore(); --clicks) {
        // The weed is looked up anew for each click, because the one clicked before may be gone.
        ClickAt(game, PixelOf(game.Object(path).GetInChildren<CodeBase::PlayerTask::Weed>()->Object(), {0, 0.1f, 0}));
        game.Step(6);
    }
}

void ChopWood(Game& game, std::string_view path, int clicks)
{
    constexpr float SecondsPerSwing = 0.7f;
    const Engine::SceneObject& bar = game.Object(fmt::format("{}/Swing/Log/Progress", path));
    for (; clicks > 0 && IsAtChore(); --clicks) {
        // Until the next log is on the block.
        if (!game.RunUntil([&] { return bar.IsActive() || !IsAtChore(); }, 5))
            return;
        ClickAt(game, PixelOf(*game.Object(path).Find("LogSpot"), {0, 0.2f, 0}));
        // Sets the pace: the next click comes no sooner than 0.7 seconds after this one.
        game.RunFor(SecondsPerSwing);
    }
}

} // namespace Tests
