/*
 * Resolves binding paths into parts, one for each control source, and folds the parts' present
 * values into a single reading. Plain and Composite build a binding, and AddPart gives a composite
 * its directions. ApplyFilter masks parts without removing them, so a later filter can bring them
 * back. Uses and Read both skip masked parts, so a filtered control neither triggers an action nor
 * adds to its value.
 */
#include "Engine/Input/InputBinding.h"

#include "Engine/Core/Value.h"
#include "Engine/Input/InputDevices.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

Vec2 ValueOf(const ControlSource& source, const InputDevices& devices)
{
    const Vec2 value = devices.ValueOf(source.control);
    // A source with a direction gives only its share along it, never below zero: a stick at (-0.6,
    // 0.8) read along up, (0, 1), gives (0.8, 0), and read along right it gives (0, 0).
    return source.along == Vec2(0) ? value : Vec2(std::max(glm::dot(value, source.along), 0.0f), 0);
}

} // namespace

bool BindingFilter::Admits(Control control, std::string_view groups) const
{
    // The semicolons around both strings make names match as a whole: "Pad" is found in "Keys;Pad"
    // but not in "GamePad".
    const bool isListed = fmt::format(";{};", groups).find(fmt::format(";{};", group)) != std::string::npos;
    const bool fitsGroup = group.empty() || groups.empty() || isListed;
    return fitsGroup && (devices.empty() || std::ranges::count(devices, DeviceOf(control)) > 0);
}

InputBinding InputBinding::Plain(std::string path, std::string groups)
{
    InputBinding binding;
    // Has to come before the move, which empties the path that Add reads.
    binding.Add(path, {}, groups);
    binding._path = std::move(path);
    return binding;
}

InputBinding InputBinding::Composite(std::string path)
{
    if (path != "2DVector" && path != "Dpad")
        throw DataError(fmt::format("no composite \"{}\"", path));
    InputBinding binding;
    binding._path = std::move(path);
    binding._isComposite = true;
    return binding;
}

void InputBinding::AddPart(std::string_view direction, std::string_view path, const std::string& groups)
{
    const auto vector = DirectionNamed(direction);
    if (!vector)
        throw DataError(fmt::format("a composite has no part \"{}\"", direction));
    Add(path, *vector, groups);
}

void InputBinding::Add(std::string_view path, Vec2 direction, const std::string& groups)
{
    // A path that resolves to no control adds no part, and the binding then simply reads as zero.
    for (const ControlSource& source : ResolveControlPath(path))
        _parts.push_back({source, direction, groups});
}

void InputBinding::ApplyFilter(const BindingFilter& filter)
{
    for (Part& part : _parts)
        part.masked = !filter.Admits(part.source.control, part.groups);
}

bool InputBinding::Uses(Control control) const
{
    return std::ranges::any_of(_parts,
                               [&](const Part& part) { return !part.masked && part.source.control == control; });
}

InputBinding::Reading InputBinding::Choose(const Reading& first, const Reading& second, bool latestWins)
{
    // Both comparisons are strict, so on a tie the first reading stays.
    const bool secondWins = latestWins || second.control.IsPosition()
                                ? second.writeOrder > first.writeOrder
                                : LengthSquared(second.value) > LengthSquared(first.value);
    return secondWins ? second : first;
}

InputBinding::Reading InputBinding::Read(const InputDevices& devices, bool latestWins) const
{
    Reading chosen;
    // Two keys for one direction count once, and opposite directions cancel.
    Vec2 positive{};
    Vec2 negative{};
    for (const Part& part : _parts) {
        if (part.masked)
            continue;
        const Control control = part.source.control;
        const Reading reading{ValueOf(part.source, devices), control, devices.WriteOrder(control)};
        chosen = Choose(chosen, reading, latestWins);
        if (IsPressed(reading.value)) {
            positive = glm::max(positive, part.direction);
            negative = glm::min(negative, part.direction);
        }
    }
    // Only the value is replaced; the control stays that of the chosen part. With up and left
    // held, positive is (0, 1) and negative is (-1, 0), and their sum (-1, 1) is clamped to about
    // (-0.71, 0.71).
    if (_isComposite)
        chosen.value = ClampLength(positive + negative, 1);
    return chosen;
}

} // namespace Engine
