#pragma once

#include "Engine/Animation/AnimationClip.h"

namespace Engine {

/// What an animator can play, and the triggers that lead from one state to another.
class AnimationStates : public Asset {
public:
    struct BlendPoint {
        void Describe(Fields& fields);

        float at = 0;
        AssetPtr<AnimationClip> clip;
    };

    struct State {
        void Describe(Fields& fields);

        std::string name;
        AssetPtr<AnimationClip> clip;
        std::vector<BlendPoint> blend;
        std::string parameter;
        float damping = 0;
        std::string next;
        float fade = 0;
    };

    struct Transition {
        void Describe(Fields& fields);

        std::string trigger;
        std::string from;
        std::string to;
    };

    /// A single state that plays `clip`.
    static AssetPtr<AnimationStates> Of(AssetPtr<AnimationClip> clip);

    void Describe(Fields& fields) override;

    /// Each of these is null if there is no such state.
    const State* First() const { return states.empty() ? nullptr : &states.front(); }
    const State* Find(std::string_view name) const;
    const State* After(const State& current, std::string_view trigger) const;

private:
    void CheckNames(const Fields::Complain& complain) const;

    std::vector<State> states;
    std::vector<Transition> transitions;
};

} // namespace Engine
