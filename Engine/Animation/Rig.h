#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/Component.h"

#include <deque>

namespace Engine {

/// The objects and operations that one animator's clips reach. A frame's clips are gathered into a pose, which is then
/// applied at once.
class Rig {
public:
    /// How a clip joins the pose: sharing it with the other clips by weight, or covering what is there so far.
    enum class Layer { Shared, Covering };

    explicit Rig(SceneObject& root) : _root(root) {}

    void Add(const AssetPtr<AnimationClip>& clip, float time, float weight, Layer layer);
    /// Notes the clip's events from `from` up to `to`, which may lie past the end of a clip that loops.
    void PassEvents(const AssetPtr<AnimationClip>& clip, float from, float to, float weight);
    /// Has the next `Apply` write the object's rotation even if no clip turns it.
    void HoldRotation(SceneObject& object);

    /// Writes the pose, and lets whatever no clip moves any more go back to rest.
    void Apply();
    void RaiseEvents();

private:
    /// One animated property. It rests at the value it had when a clip first took hold of it.
    template <class T>
    struct Channel {
        void Hold(T current);
        void Add(T sample, float share, Layer layer);
        /// The value to write in this frame, if any.
        std::optional<T> Take();

        T rest{};
        T value{};
        float weight = 0;
        bool isHeld = false;
        bool isUsed = false;
    };

    struct Joint {
        Ref<SceneObject> object;
        Channel<Vec3> position{};
        Channel<Quat> rotation{};
        Channel<Vec3> scale{};
        Channel<float> active{};
    };

    struct Call {
        Ref<Component> component;
        std::function<void(float)> function;
    };

    struct Number {
        Joint* joint;
        std::string name;
        std::vector<Call> calls;
        Channel<float> channel{};
    };

    /// What each track and each event of a clip reaches here.
    struct Binding {
        std::vector<Joint*> joints;
        std::vector<Number*> numbers;
        std::vector<std::vector<Call>> events;
    };

    struct DueEvent {
        const std::vector<Call>* calls;
        float weight;
    };

    static std::vector<Call> FindCalls(const SceneObject& object, std::string_view name);
    static void MakeCalls(const std::vector<Call>& calls, float number);
    const Binding& Bind(const AssetPtr<AnimationClip>& clip);
    Joint& JointFor(SceneObject& object);
    Number& NumberFor(Joint& joint, const std::string& name);

    SceneObject& _root;
    std::deque<Joint> _joints;
    std::deque<Number> _numbers;
    std::map<AssetPtr<AnimationClip>, Binding> _bindings;
    std::vector<DueEvent> _dueEvents;
};

} // namespace Engine
