#pragma once

#include "Engine/Input/ControlPath.h"

#include <cstdint>
#include <string>

namespace Engine {

class InputDevices;

/// Which controls stay in use. An empty member leaves out none.
struct BindingFilter {
    /// A binding group. Bindings of no group always stay.
    std::string group;
    /// Kinds of device, such as "<Gamepad>".
    std::vector<std::string> devices;

    bool Admits(Control control, std::string_view groups) const;
};

/// What drives an action: the controls of one path, or a composite that makes a vector out of four directions.
class InputBinding {
public:
    /// A value and the control that it came from.
    struct Reading {
        Vec2 value{};
        Control control;
        std::int64_t writeOrder = 0;
    };

    /// `groups` names the control schemes that the binding belongs to, with semicolons between; none means all.
    static InputBinding Plain(std::string path, std::string groups);
    static InputBinding Composite(std::string path);
    /// `direction` is "up", "down", "left" or "right".
    void AddPart(std::string_view direction, std::string_view path, const std::string& groups);

    const std::string& Path() const { return _path; }
    bool IsComposite() const { return _isComposite; }

    void ApplyFilter(const BindingFilter& filter);
    bool Uses(Control control) const;

    /// Of two readings the one written later wins if it is a position or if `latestWins`, else the stronger one.
    static Reading Choose(const Reading& first, const Reading& second, bool latestWins);
    Reading Read(const InputDevices& devices, bool latestWins) const;

private:
    struct Part {
        ControlSource source;
        Vec2 direction{};
        std::string groups;
        bool masked = false;
    };

    void Add(std::string_view path, Vec2 direction, const std::string& groups);

    std::string _path;
    bool _isComposite = false;
    std::vector<Part> _parts;
};

} // namespace Engine
