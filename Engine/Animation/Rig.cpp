/*
 * Blends a frame's animation clips into one pose and writes it to scene objects and component
 * operations. Add samples a clip into channels that clips moving the same property share,
 * PassEvents queues events for RaiseEvents, and Apply takes each channel's result and resets its
 * weight. Bind looks up a clip's targets once for later frames to reuse. Apply belongs after the
 * frame's last Add: a second Apply without new clips would send held properties back to rest.
 */
#include "Engine/Animation/Rig.h"

#include "Engine/Core/Log.h"

#include <cmath>

namespace Engine {

template <class T>
void Rig::Channel<T>::Hold(T current)
{
    // Only the first hold records rest. Later frames find the channel held and keep it, or rest
    // would follow the animation's own output.
    if (!std::exchange(isHeld, true))
        rest = value = current;
    isUsed = true;
}

template <class T>
void Rig::Channel<T>::Add(T sample, float share, Layer layer)
{
    if (layer == Layer::Shared) {
        // A running average: 10 at share 0.25, then 20 at 0.75, gives Lerp(10, 20, 0.75 / 1) =
        // 17.5. Where the weights add up to less than 1, Take fills the remainder with rest.
        value = weight > 0 ? Lerp(value, sample, share / (weight + share)) : sample;
        weight += share;
    } else {
        // Settles what is there against rest, then covers it: rest 0, value 10 at weight 0.5 and a
        // sample of 20 at share 0.5 give 5, then 12.5. Weight 1 keeps Take from mixing rest in
        // again.
        value = Lerp(Lerp(rest, value, weight), sample, share);
        weight = 1;
    }
}

template <class T>
std::optional<T> Rig::Channel<T>::Take()
{
    if (!isHeld)
        return std::nullopt;
    // A channel unused this frame is released but still returns a value, which is rest because its
    // weight is 0. The next Take returns nothing.
    isHeld = std::exchange(isUsed, false);
    return Lerp(rest, value, std::exchange(weight, 0));
}

void Rig::Add(const AssetPtr<AnimationClip>& clip, float time, float weight, Layer layer)
{
    if (weight <= 0)
        return;
    const Binding& binding = Bind(clip);
    const Curve::Shape smooth = clip->Loops() ? Curve::Shape::SmoothLoop : Curve::Shape::Smooth;
    time = clip->Loops() ? std::fmod(time, clip->Length()) : std::min(time, clip->Length());

    for (std::size_t index = 0; index < binding.joints.size(); ++index) {
        Joint* joint = binding.joints[index];
        if (!joint || !joint->object)
            continue;
        const SceneObject& object = *joint->object;
        const AnimationClip::Track& track = clip->Tracks()[index];
        const Curve::Shape shape = track.linear ? Curve::Shape::Lines : smooth;

        if (!track.position.IsEmpty() || !track.offset.IsEmpty()) {
            joint->position.Hold(object.LocalPosition());
            // An offset without a position starts from rest; starting from the object's present
            // position would add the offset again each frame.
            const Vec3 base = track.position.IsEmpty() ? joint->position.rest : track.position.At(time, shape);
            joint->position.Add(track.offset.IsEmpty() ? base : base + track.offset.At(time, shape), weight, layer);
        }
        if (!track.rotation.IsEmpty()) {
            joint->rotation.Hold(object.LocalRotation());
            joint->rotation.Add(FromEuler(track.rotation.At(time, shape)), weight, layer);
        }
        if (!track.scale.IsEmpty()) {
            joint->scale.Hold(object.LocalScale());
            joint->scale.Add(track.scale.At(time, shape), weight, layer);
        }
        if (!track.active.IsEmpty()) {
            // Activity blends as a number that Apply compares with 0.5: an active object under a
            // clip value of 0 at weight 0.4 comes to 0.6 and stays active.
            joint->active.Hold(object.IsActive() ? 1 : 0);
            joint->active.Add(track.active.At(time, Curve::Shape::Steps).x, weight, layer);
        }
        if (Number* number = binding.numbers[index]) {
            // An operation cannot be read back, so it rests where its first clip starts it.
            number->channel.Hold(track.values.At(0, shape).x);
            number->channel.Add(track.values.At(time, shape).x, weight, layer);
        }
    }
}

void Rig::PassEvents(const AssetPtr<AnimationClip>& clip, float from, float to, float weight)
{
    if (weight <= 0)
        return;
    const Binding& binding = Bind(clip);
    for (std::size_t index = 0; index < binding.events.size(); ++index) {
        float time = clip->Events()[index].time;
        // Moves the event to its first repeat at or after `from`: with length 2, an event at 0.5
        // and `from` at 1.9, ceil(1.4 / 2) = 1 gives 2.5.
        if (clip->Loops() && time < from)
            time += std::ceil((from - time) / clip->Length()) * clip->Length();
        // An event exactly at `to` is left for the span that starts there, so adjoining spans do
        // not both queue it. The stored pointer relies on bindings staying unchanged once filled.
        if (from <= time && time < to)
            _dueEvents.push_back({&binding.events[index], weight});
    }
}

void Rig::HoldRotation(SceneObject& object)
{
    JointFor(object).rotation.Hold(object.LocalRotation());
}

void Rig::Apply()
{
    for (Joint& joint : _joints) {
        if (!joint.object)
            continue;
        if (const auto position = joint.position.Take())
            joint.object->SetLocalPosition(*position);
        if (const auto rotation = joint.rotation.Take())
            joint.object->SetLocalRotation(*rotation);
        if (const auto scale = joint.scale.Take())
            joint.object->SetLocalScale(*scale);
        if (const auto active = joint.active.Take(); active && (*active >= 0.5f) != joint.object->IsActive())
            joint.object->SetActive(*active >= 0.5f);
    }
    for (Number& number : _numbers) {
        if (const auto value = number.channel.Take())
            MakeCalls(number.calls, *value);
    }
}

void Rig::RaiseEvents()
{
    for (const DueEvent& event : _dueEvents)
        MakeCalls(*event.calls, event.weight);
    _dueEvents.clear();
}

std::vector<Rig::Call> Rig::FindCalls(const SceneObject& object, std::string_view name)
{
    std::vector<Call> calls;
    for (const auto& component : object.Components()) {
        const Operation operation = component->FindOperation(name);
        if (auto withNumber = operation.As<float>())
            calls.push_back({component.get(), std::move(withNumber)});
        else if (auto plain = operation.As<>())
            calls.push_back({component.get(), [plain](float) { plain(); }});
    }
    return calls;
}

void Rig::MakeCalls(const std::vector<Call>& calls, float number)
{
    for (const Call& call : calls) {
        if (call.component)
            Guarded([&] { call.function(number); });
    }
}

const Rig::Binding& Rig::Bind(const AssetPtr<AnimationClip>& clip)
{
    const auto [entry, isNew] = _bindings.try_emplace(clip);
    Binding& binding = entry->second;
    if (!isNew)
        return binding;

    for (const AnimationClip::Track& track : clip->Tracks()) {
        SceneObject* object = track.path.empty() ? &_root : _root.Find(track.path);
        Joint* joint = object ? &JointFor(*object) : nullptr;
        // Null entries are kept so that indexes here match those of the clip's tracks.
        binding.joints.push_back(joint);
        binding.numbers.push_back(joint && !track.values.IsEmpty() ? &NumberFor(*joint, track.call) : nullptr);
    }
    for (const AnimationClip::Cue& event : clip->Events())
        binding.events.push_back(FindCalls(_root, event.call));
    return binding;
}

Rig::Joint& Rig::JointFor(SceneObject& object)
{
    for (Joint& joint : _joints) {
        if (joint.object == &object)
            return joint;
    }
    // Bindings and numbers keep pointers to joints, which stay valid when a deque grows at its
    // end.
    return _joints.emplace_back(Joint{&object});
}

Rig::Number& Rig::NumberFor(Joint& joint, const std::string& name)
{
    for (Number& number : _numbers) {
        if (number.joint == &joint && number.name == name)
            return number;
    }
    // The entry stays even without calls, so the error is logged once per joint and name.
    Number& number = _numbers.emplace_back(Number{&joint, name, FindCalls(*joint.object, name)});
    if (number.calls.empty())
        Log::Error("{} has no operation \"{}\" for a clip to call", joint.object->Path(), name);
    return number;
}

} // namespace Engine
