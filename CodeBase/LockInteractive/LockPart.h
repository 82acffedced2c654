#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerListeners.h"

namespace CodeBase::LockInteractive {

/// One dial of a code lock. A click turns it to its next value.
class LockPart : public Engine::Component, public Engine::IClickListener {
public:
    /// One position of the dial.
    struct LockValue {
        int value = 0;
        Engine::Quat rotation = Engine::NoRotation;

        void Describe(Engine::Fields& fields);
    };

    /// A turn has finished; carries the new value.
    Engine::Event<int> OnInteracted;

    /// Starts at a random position.
    void Construct();
    /// Only an active dial takes clicks.
    void SetActive(bool state) { _state = state; }
    int CurrentValue() const { return _currentValue.value; }
    bool CanShow(int value) const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    Engine::Task<> Turn();

    std::vector<LockValue> values;
    LockValue _currentValue;
    std::size_t _currentValueIndex = 0;
    bool _rotating = false;
    bool _state = false;
};

} // namespace CodeBase::LockInteractive
