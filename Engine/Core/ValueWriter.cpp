/*
 * Turns a Value into compact JSON text by recursion: arrays and objects call ToText() on their
 * parts and join the results with commas, without spaces. A float that is not finite throws
 * DataError from whatever depth it stands at, so no partial text is returned.
 */
#include "Engine/Core/Value.h"

#include <fmt/core.h>

#include <cmath>

namespace Engine {
namespace {

std::string FloatText(float value)
{
    if (!std::isfinite(value))
        throw DataError("only finite numbers can be written");
    std::string text = fmt::format("{}", value);
    // Keeps a whole float apart from an integer: 3 becomes 3.0, while 1e+20 becomes 1E+20 and
    // needs no point.
    if (const auto exponent = text.find('e'); exponent != std::string::npos)
        text[exponent] = 'E';
    else if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

std::string Quoted(std::string_view text)
{
    // The two strings run in parallel: a newline, at index 4 of Special, takes the n at index 4 of
    // Escapes.
    constexpr std::string_view Special = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escapes = "\"\\bfnrt";

    std::string quoted = "\"";
    for (const char character : text) {
        if (const auto index = Special.find(character); index != std::string_view::npos)
            quoted += {'\\', Escapes[index]};
        else if (static_cast<unsigned char>(character) < ' ')
            quoted += fmt::format("\\u{:04x}", static_cast<int>(character));
        else
            quoted += character;
    }
    return quoted + '"';
}

} // namespace

std::string Value::ToText() const
{
    if (IsNull())
        return "null";
    if (IsBool())
        return AsBool() ? "true" : "false";
    if (IsInteger())
        return std::to_string(AsInteger());
    if (IsNumber())
        return FloatText(AsFloat());
    if (IsString())
        return Quoted(AsString());

    std::string inner;
    // No item's text is empty, since even an empty string gives two quotes, so inner is empty only
    // before the first item.
    const auto append = [&inner](const std::string& text) { inner += inner.empty() ? text : ',' + text; };
    if (IsArray()) {
        for (const Value& item : AsArray())
            append(item.ToText());
        return '[' + inner + ']';
    }
    for (const Member& member : AsObject())
        append(Quoted(member.name) + ':' + member.value.ToText());
    return '{' + inner + '}';
}

} // namespace Engine
