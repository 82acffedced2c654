/*
 * Turns field kinds and default values into the short texts that the component reference shows.
 */
#include "Engine/Assets/FieldKind.h"

#include <algorithm>
#include <cmath>

namespace Engine::FieldKinds {

FieldKind Plural(FieldKind item)
{
    // Only a whole first word gains an "s": "record, below" becomes "records, below", while
    // "names, each with number" stays as it is.
    for (const std::string_view word : {"path", "record", "key", "name", "shape"}) {
        if (item.text.starts_with(word) && item.text.size() > word.size() &&
            (item.text[word.size()] == ' ' || item.text[word.size()] == ',')) {
            item.text.insert(word.size(), "s");
            break;
        }
    }
    return item.Within("list of {}");
}

std::string Number(double number)
{
    // Floats read from data carry noise in their last digits, which nobody wrote.
    const double rounded = std::round(number * 1e4) / 1e4;
    // Rounding -0.00001 gives negative zero, which would print as "-0".
    return fmt::format("{}", rounded == 0 ? 0.0 : rounded);
}

std::string Vector(std::span<const float> values)
{
    // Equal parts collapse to one number, so 1, 1, 1 shows as 1. The span must hold at least one
    // value.
    if (std::ranges::all_of(values, [&](float value) { return value == values.front(); }))
        return Number(values.front());
    std::string shown;
    for (const float value : values)
        shown += (shown.empty() ? "" : ", ") + Number(value);
    return "[" + shown + "]";
}

std::string Colour(const Color& color)
{
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    std::string shown = fmt::format("\"#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
    // Alpha is left out when it rounds to 255: channels 1, 0.5, 0, 1 give "#ff8000".
    if (byte(color.a) != 255)
        shown += fmt::format("{:02x}", byte(color.a));
    return shown + "\"";
}

} // namespace Engine::FieldKinds
