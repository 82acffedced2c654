/*
 * Holds a graph of named states and looks up where it leads. Transitions and `next` refer to
 * states by name, so CheckNames reports dangling names as the data is described, and Find resolves
 * them later by a linear search. The pointers returned point into `states` and last only as long
 * as that vector is left unchanged.
 */
#include "Engine/Animation/AnimationStates.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr float LongestFade = 60;

} // namespace

void AnimationStates::BlendPoint::Describe(Fields& fields)
{
    fields.Required("at", at).Required("clip", clip);
}

void AnimationStates::State::Describe(Fields& fields)
{
    // The blend points must be sorted by `at`; equal neighbours pass as well.
    fields.Required("name", name)
        .Optional("clip", clip)
        .Optional("blend", blend)
        .Optional("parameter", parameter)
        .Ranged("damping", damping, 0, LongestFade)
        .Optional("next", next)
        .Ranged("fade", fade, 0, LongestFade)
        .Rule("blend", "must be in rising order",
              [this] { return std::ranges::is_sorted(blend, {}, &BlendPoint::at); });
}

void AnimationStates::Transition::Describe(Fields& fields)
{
    fields.Required("trigger", trigger).Optional("from", from).Required("to", to);
}

AssetPtr<AnimationStates> AnimationStates::Of(AssetPtr<AnimationClip> clip)
{
    // The one state keeps an empty name, no successor and no fade.
    auto single = std::make_shared<AnimationStates>();
    single->states.emplace_back().clip = std::move(clip);
    return single;
}

void AnimationStates::Describe(Fields& fields)
{
    fields.NotEmpty("states", states)
        .Optional("transitions", transitions)
        .Rule("states", [this](const Fields::Complain& complain) { CheckNames(complain); });
}

const AnimationStates::State* AnimationStates::Find(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

const AnimationStates::State* AnimationStates::After(const State& current, std::string_view trigger) const
{
    // The first match in list order wins, so a transition with an empty `from`, which fits any
    // state, hides later ones for the same trigger. Put the specific ones before it.
    for (const Transition& transition : transitions) {
        if (transition.trigger == trigger && (transition.from.empty() || transition.from == current.name))
            return Find(transition.to);
    }
    return nullptr;
}

void AnimationStates::CheckNames(const Fields::Complain& complain) const
{
    // An empty name is a valid choice, such as no `next` or any `from`, and is not looked up.
    const auto check = [&](const std::string& name) {
        if (!name.empty() && !Find(name))
            complain(fmt::format("no state \"{}\"", name));
    };
    for (const State& state : states)
        check(state.next);
    for (const Transition& transition : transitions) {
        check(transition.from);
        check(transition.to);
    }
}

} // namespace Engine
