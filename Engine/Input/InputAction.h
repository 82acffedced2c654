#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/InputBinding.h"

#include <initializer_list>
#include <span>

namespace Engine {

/// Something the player can do, whatever control it is bound to.
class InputAction : public Owner {
public:
    /// A value follows its strongest control. A button is pressed and released. A pass-through reports every write.
    enum class Type { Value, Button, PassThrough };
    /// When a button is performed. The numbers are those of the "Press(behavior=N)" interaction.
    enum class Trigger { Press = 0, Release = 1, PressAndRelease = 2 };

    struct Definition {
        std::string name;
        Type type = Type::Button;
        Trigger trigger = Trigger::Press;
        /// Whether enabling takes over the controls' present values.
        bool initialStateCheck = false;
    };

    using Phase = Event<const InputAction&>;

    explicit InputAction(Definition definition) : _definition(std::move(definition)) {}

    Phase OnStarted;
    Phase OnPerformed;
    Phase OnCanceled;

    const std::string& Name() const { return _definition.name; }
    /// Zero while the action is disabled.
    Vec2 ReadValue() const { return _reading.value; }
    /// The control that the value comes from.
    Control ActiveControl() const { return _reading.control; }

    void Enable();
    /// Cancels the action if it is under way.
    void Disable();
    bool IsEnabled() const { return _enabled; }

    std::span<const InputBinding> Bindings() const { return _bindings; }
    InputBinding& AddBinding(InputBinding binding) { return _bindings.emplace_back(std::move(binding)); }
    void ApplyFilter(const BindingFilter& filter);

    /// Moves through the phases after `written` has changed. Unless `takesPresses`, a button can only be released.
    void Follow(Control written, bool takesPresses);

private:
    void ReadControls();
    void FollowAsButton(bool takesPresses);
    void FollowAsValue(Vec2 previous);
    /// Skips null phases.
    void Raise(std::initializer_list<const Phase*> phases);

    Definition _definition;
    std::vector<InputBinding> _bindings;
    InputBinding::Reading _reading;
    bool _enabled = false;
    bool _underWay = false;
};

} // namespace Engine
