/*
 * Reads, blends and applies the poses of a tween step. `ReadField` packs the channels named in
 * data into the bits of a `TweenMask`, and `Drives` tests those bits so that `Apply` writes only
 * the chosen parts. While a step plays, `TweenComponent` takes the target's pose with
 * `TweenData::Of`, blends it towards the goal with `Lerp` and hands the result to `Apply`.
 */
#include "CodeBase/Tweens/Tween.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Scene/SceneObject.h"

#include <array>

namespace CodeBase::Tweens {
namespace {

std::uint32_t ReadChannel(const Engine::DataNode& node)
{
    // The choice is an index into `Names` that is then used on `Channels`, so both arrays must
    // keep the same order and length. `Scale` is index 3 in both, though its bit value is 4.
    constexpr std::array Names{"None", "Position", "Rotation", "Scale"};
    constexpr std::array Channels{TweenMask::None, TweenMask::Position, TweenMask::Rotation, TweenMask::Scale};
    return static_cast<std::uint32_t>(Channels[Engine::ReadChoice(node, Names)]);
}

} // namespace

Engine::FieldKind KindOf(std::type_identity<TweenMask>)
{
    return {"`Position`, `Rotation` or `Scale`, or a list of them"};
}

void ReadField(const Engine::DataNode& node, TweenMask& mask)
{
    // A single name is read as a list of one. `Position` with `Scale` gives 1 | 4 = 5; a repeated
    // name changes nothing, and an empty list leaves 0, which is `None`.
    std::uint32_t bits = 0;
    for (const Engine::DataNode& channel : node.Raw().IsArray() ? node.Items() : std::vector{node})
        bits |= ReadChannel(channel);
    mask = TweenMask{bits};
}

TweenData TweenData::Of(const Engine::SceneObject& object)
{
    // Local values, because `Apply` writes local values back and a blend must stay in one frame.
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void TweenData::Describe(Engine::Fields& fields)
{
    fields.Optional("position", position)
        .About("the target's local position: in its parent's frame")
        .Optional("rotation", rotation)
        .About("its local rotation, Euler degrees")
        .Optional("scale", scale)
        .About("its local scale");
}

TweenData Lerp(const TweenData& from, const TweenData& to, float t)
{
    return {Engine::Lerp(from.position, to.position, t), Engine::Lerp(from.rotation, to.rotation, t),
            Engine::Lerp(from.scale, to.scale, t)};
}

void Tween::Apply(Engine::SceneObject& target, const TweenData& pose) const
{
    // A channel outside the mask is not touched, so separate steps can drive different channels of
    // one target without undoing each other.
    if (Drives(TweenMask::Position))
        target.SetLocalPosition(pose.position);
    if (Drives(TweenMask::Rotation))
        target.SetLocalRotation(pose.rotation);
    if (Drives(TweenMask::Scale))
        target.SetLocalScale(pose.scale);
}

void Tween::Describe(Engine::Fields& fields)
{
    // Only the mask is required, since its default of `None` would make the step write nothing.
    fields.Optional("startData", startData)
        .About(
            "the closed pose, which closing goes to. It is not taken from the scene: left out, it is position [0, 0, "
            "0], rotation [0, 0, 0] and scale [1, 1, 1], so write the authored pose here for each channel of the "
            "mask where the target is authored otherwise")
        .Optional("endData", endData)
        .About("the open pose: the values that the target takes, not a change from its authored pose")
        .Optional("animationTime", animationTime)
        .About("seconds; the step starts from wherever the target is")
        .Required("tweenMask", tweenMask)
        .About("the channels that the step writes; the others keep their values, whatever the poses say");
}

bool Tween::Drives(TweenMask channel) const
{
    // A mask of 5 drives `Scale`, as 5 & 4 is 4, but not `Rotation`, as 5 & 2 is 0. Asking for
    // `None` gives false whatever the mask.
    return (static_cast<std::uint32_t>(tweenMask) & static_cast<std::uint32_t>(channel)) != 0;
}

} // namespace CodeBase::Tweens
