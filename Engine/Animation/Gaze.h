#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Engine {

class Fields;
class Rig;

/// How strongly a character looks at something, each from 0 to 1.
struct LookAtWeights {
    float overall = 0;
    float body = 0;
    float head = 1;
    float eyes = 0;
    /// 0 lets it turn all the way round, 0.5 as far as its shoulders, 1 not at all.
    float clamp = 0.5f;
};

/// For a component beside an animator that tells it where to look.
class ILookAtListener {
public:
    /// Every frame, just before the animator poses its joints.
    virtual void OnLookAt() = 0;

protected:
    ~ILookAtListener() = default;
};

/// Turns a character's chest, head and eyes towards a point, on top of whatever its clips do.
class Gaze {
public:
    void Describe(Fields& fields);

    /// Before the rig is applied, so that each frame's turn starts from the clips' pose.
    void HoldJoints(Rig& rig) const;
    void Turn(const SceneObject& body) const;

    LookAtWeights weights;
    Vec3 target{};

private:
    bool IsLooking() const { return weights.overall > 0 && head; }

    Ref<SceneObject> chest;
    Ref<SceneObject> head;
    std::vector<Ref<SceneObject>> eyes;
};

} // namespace Engine
