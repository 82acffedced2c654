#pragma once

#include "Engine/Animation/AnimationStates.h"

namespace Engine {

class Rig;

/// One animator's place among its states.
class StatePlayer {
public:
    /// `states` may be null; then nothing plays.
    void Start(AssetPtr<AnimationStates> states);

    /// False if there is no such state.
    bool Play(std::string_view state);
    /// False if the trigger leads nowhere from here.
    bool Trigger(std::string_view trigger);
    void SetNumber(std::string_view parameter, float value);
    float Number(std::string_view parameter) const;
    std::string_view StateName() const { return _current.state ? _current.state->name : std::string_view(); }

    /// Adds the states' clips to the rig's pose. False once that pose will not change by itself any more.
    bool Advance(float seconds, Rig& rig);

private:
    struct Visit {
        const AnimationStates::State* state = nullptr;
        /// How much of its clips has played: 1 is once through. Blended clips share it, which keeps their feet in step.
        float phase = 0;
        float blendValue = 0;
        bool hasPlayedOnce = false;
    };

    void Enter(const AnimationStates::State& state);
    bool Advance(Visit& visit, float seconds, float weight, Rig& rig) const;

    AssetPtr<AnimationStates> _states;
    std::map<std::string, float, std::less<>> _numbers;
    Visit _current;
    Visit _previous;
    float _fadedIn = 1;
};

} // namespace Engine
