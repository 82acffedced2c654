#pragma once

#include "Engine/Core/Ambient.h"

#include <cstdint>

namespace Engine {

/// Game time and real time, both counted in frames so that a run can be repeated exactly.
class Clock : public Ambient<Clock> {
public:
    /// A frame of the loop at its cap of 60 a second.
    static constexpr float FrameSeconds = 1.0f / 60;
    static constexpr float PhysicsStep = 0.02f;
    static constexpr float LongestFrame = 0.1f;

    /// A frozen frame passes real time only, whatever the time scale.
    void BeginFrame(float seconds, bool frozen = false);
    /// True while another physics step is due in this frame. During a step, `Delta` is the step's length.
    bool NextPhysicsStep();

    float Delta() const { return _inPhysicsStep ? PhysicsStep : _delta; }
    float RealDelta() const { return _realDelta; }
    double Now() const { return _now; }
    double RealNow() const { return _realNow; }
    std::int64_t Frame() const { return _frame; }
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

private:
    float _scale = 1;
    float _delta = 0;
    float _realDelta = 0;
    double _now = 0;
    double _realNow = 0;
    float _physicsDebt = 0;
    bool _inPhysicsStep = false;
    std::int64_t _frame = 0;
};

/// The running application's clock. "Real" time ignores the time scale.
struct Time {
    static constexpr float FrameSeconds = Clock::FrameSeconds;
    static constexpr float PhysicsStep = Clock::PhysicsStep;

    static float Delta() { return Clock::Current().Delta(); }
    static float RealDelta() { return Clock::Current().RealDelta(); }
    static double Now() { return Clock::Current().Now(); }
    static double RealNow() { return Clock::Current().RealNow(); }
    static std::int64_t Frame() { return Clock::Current().Frame(); }
    static float Scale() { return Clock::Current().Scale(); }
    static void SetScale(float scale) { Clock::Current().SetScale(scale); }
};

} // namespace Engine
