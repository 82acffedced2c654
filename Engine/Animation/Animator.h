#pragma once

#include "Engine/Animation/Gaze.h"
#include "Engine/Animation/OverlayStack.h"
#include "Engine/Animation/StatePlayer.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays clips on the objects below it: its states first, then the `OverlayGraph`s' clips, then the look-at.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Starts that state from its beginning.
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const { return _player.Number(parameter); }
    std::string_view StateName() const { return _player.StateName(); }

    /// Both are meant for an `ILookAtListener`, and hold until they are set again.
    void SetLookAtWeights(const LookAtWeights& weights);
    void SetLookAtPosition(Vec3 position) { _gaze.target = position; }

private:
    friend class AnimationSystem;
    friend class OverlayGraph;

    struct Listener {
        Ref<Component> component;
        ILookAtListener* callbacks;
    };

    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;

    StatePlayer& StartedPlayer();
    void Wake();
    void Advance();

    AssetPtr<AnimationStates> states;
    AssetPtr<AnimationClip> clip;
    bool realTime = false;

    std::unique_ptr<Rig> _rig;
    StatePlayer _player;
    OverlayStack _overlays;
    Gaze _gaze;
    std::vector<Listener> _listeners;
    bool _isAwake = false;
    bool _isListed = false;
};

} // namespace Engine
