/*
 * Predicts whether the watchers will see a place at a given time, so that a way can be planned
 * around them. The constructor records where each watcher will be and look for the next ten
 * seconds, and WillBeSeen tests a place against those records. They are not updated, so a new
 * Lookout is needed once the watchers have changed course.
 */
#include "Tests/Playthrough/Lookout.h"

#include "CodeBase/Configs/Difficulty/DifficultyConfig.h"
#include "CodeBase/NpcBehaviour/States/CaughtPlayerState.h"
#include "CodeBase/NpcBehaviour/States/PursuitState.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Tests/Support/Watchers.h"

#include <algorithm>

namespace Tests {
namespace {

using namespace CodeBase::NpcBehaviour;
using Engine::SceneObject;
using Engine::Vec3;

constexpr Vec3 EyeHeight{0, 1.6f, 0};
constexpr int SecondsAhead = 10;
// Margins added to the real sight limits, so that a forecast that is slightly off still errs
// towards being seen.
constexpr float SpareMetres = 0.6f;
constexpr float SpareDegrees = 12;

std::array<const SceneObject*, 2> Watchers()
{
    auto& world = Engine::World::Current();
    return {world.Find("/Watchers/Innkeeper"), world.Find("/Watchers/Cook")};
}

// The Innkeeper is asked first, so he is the one returned if both are in that state. Null if
// neither is.
template <class State>
const SceneObject* WatcherIn()
{
    for (const SceneObject* watcher : Watchers()) {
        if (MindOf(*watcher).IsIn<State>())
            return watcher;
    }
    return nullptr;
}

} // namespace

Lookout::Lookout()
{
    for (const SceneObject* watcher : Watchers()) {
        _act = &MindOf(*watcher).Context().DifficultyConfig;
        if (!_act->PassiveBots())
            _forecasts.push_back(ForecastOf(*watcher));
    }
}

bool Lookout::WillBeSeen(Vec3 place, float seconds) const
{
    return WillBeSeen(place, seconds, seconds);
}

bool Lookout::WillBeSeen(Vec3 place, float from, float to) const
{
    return std::ranges::any_of(_forecasts, [&](const Forecast& gazes) {
        // A single gaze means a watcher whose agent is off; he stays put, so it holds for any
        // time.
        if (gazes.size() == 1)
            return Sees(gazes.front(), place + EyeHeight);
        // A door holds a watcher up for a second, so the span is taken generously.
        const auto first = static_cast<std::size_t>(std::max(0.0f, from - 0.5f));
        // For second 3 the bounds 2.5 and 4.5 are cut to 2 and 4, so gazes 2, 3 and 4 are tested.
        // Seconds past the forecast count as unseen.
        const auto last = static_cast<std::size_t>(to + 1.5f);
        for (std::size_t second = first; second <= last && second < gazes.size(); ++second) {
            if (Sees(gazes[second], place + EyeHeight))
                return true;
        }
        return false;
    });
}

bool Lookout::IsPlayerPursued()
{
    return WatcherIn<States::PursuitState>();
}

const SceneObject* Lookout::Catcher()
{
    return WatcherIn<States::CaughtPlayerState>();
}

Lookout::Forecast Lookout::ForecastOf(const SceneObject& watcher)
{
    const auto& agent = *watcher.Get<Engine::NavigationAgent>();
    Forecast gazes{{watcher.Position() + EyeHeight, watcher.Forward()}};
    if (!agent.IsEnabled())
        return gazes;

    Vec3 place = watcher.Position();
    std::span<const Vec3> corners = agent.Corners();
    // Entry 0 is the present, followed by one for each of the ten seconds.
    while (gazes.size() <= SecondsAhead) {
        float stride = agent.Speed();
        // Spends a second's walk corner by corner: at speed 2 with a corner 0.5 ahead, 1.5 is left
        // for the next stretch. The corner that remains is further off than the stride, so the
        // direction to it is never of zero length.
        for (; !corners.empty() && glm::distance(place, corners.front()) <= stride; corners = corners.subspan(1)) {
            stride -= glm::distance(place, corners.front());
            place = corners.front();
        }
        // There is no telling which way a watcher turns on arriving.
        const Vec3 forward = corners.empty() ? Vec3(0) : glm::normalize(corners.front() - place);
        place += forward * stride;
        gazes.push_back({place + EyeHeight, forward});
    }
    return gazes;
}

bool Lookout::Sees(const Gaze& gaze, Vec3 head) const
{
    const Vec3 line = head - gaze.eye;
    const float distance = glm::length(line);
    if (distance > _act->FOVDistance() + SpareMetres)
        return false;
    // Within the detection radius the direction does not matter, and a zero forward counts as
    // looking every way. Otherwise half the angle applies: 90 degrees would give 45 plus 12 to
    // either side.
    const bool isNoticed = distance < _act->StandingDetectionRadius() + SpareMetres || gaze.forward == Vec3(0) ||
                           Engine::AngleBetween(gaze.forward, line) < _act->FOVAngle() / 2 + SpareDegrees;
    return isNoticed && !Engine::PhysicsWorld::Current().CastRay({gaze.eye, line}, distance, Engine::LayerMask::Of(0));
}

} // namespace Tests
