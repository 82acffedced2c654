#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

namespace Engine {
class DataNode;
class Fields;
struct FieldKind;
class SceneObject;
} // namespace Engine

namespace CodeBase::Tweens {

/// The channels that a step drives. In data it is one name or a list of names.
enum class TweenMask : std::uint32_t { None = 0, Position = 1, Rotation = 2, Scale = 4 };

void ReadField(const Engine::DataNode& node, TweenMask& mask);
Engine::FieldKind KindOf(std::type_identity<TweenMask>);

/// One pose in the target's local space.
struct TweenData {
    Engine::Vec3 position{};
    Engine::Quat rotation = Engine::NoRotation;
    Engine::Vec3 scale{1};

    static TweenData Of(const Engine::SceneObject& object);
    void Describe(Engine::Fields& fields);
};

/// One timed step between a closed and an open pose.
class Tween {
public:
    const TweenData& StartData() const { return startData; }
    const TweenData& EndData() const { return endData; }
    float AnimationTime() const { return animationTime; }
    TweenMask Mask() const { return tweenMask; }

    /// Writes the masked channels only.
    void Apply(Engine::SceneObject& target, const TweenData& pose) const;
    void Describe(Engine::Fields& fields);

private:
    bool Drives(TweenMask channel) const;

    TweenData startData;
    TweenData endData;
    float animationTime = 1;
    TweenMask tweenMask = TweenMask::None;
};

TweenData Lerp(const TweenData& from, const TweenData& to, float t);

} // namespace CodeBase::Tweens
