#include "CodeBase/Tweens/Tween.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Scene/SceneObject.h"

#include <array>

namespace CodeBase::Tweens {
namespace {

std::uint32_t ReadChannel(const Engine::DataNode& node)
{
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
    std::uint32_t bits = 0;
    for (const Engine::DataNode& channel : node.Raw().IsArray() ? node.Items() : std::vector{node})
        bits |= ReadChannel(channel);
    mask = TweenMask{bits};
}

TweenData TweenData::Of(const Engine::SceneObject& object)
{
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void TweenData::Describe(Engine::Fields& fields)
{
    fields.Optional("position", position).Optional("rotation", rotation).Optional("scale", scale);
}

TweenData Lerp(const TweenData& from, const TweenData& to, float t)
{
    return {Engine::Lerp(from.position, to.position, t), Engine::Lerp(from.rotation, to.rotation, t),
            Engine::Lerp(from.scale, to.scale, t)};
}

void Tween::Apply(Engine::SceneObject& target, const TweenData& pose) const
{
    if (Drives(TweenMask::Position))
        target.SetLocalPosition(pose.position);
    if (Drives(TweenMask::Rotation))
        target.SetLocalRotation(pose.rotation);
    if (Drives(TweenMask::Scale))
        target.SetLocalScale(pose.scale);
}

void Tween::Describe(Engine::Fields& fields)
{
    fields.Optional("startData", startData)
        .Optional("endData", endData)
        .Optional("animationTime", animationTime)
        .Required("tweenMask", tweenMask);
}

bool Tween::Drives(TweenMask channel) const
{
    return (static_cast<std::uint32_t>(tweenMask) & static_cast<std::uint32_t>(channel)) != 0;
}

} // namespace CodeBase::Tweens
