/*
 * Turns a data node into a typed value, with one overload for each type. The plain types take the
 * node's own conversion, while vectors and rotations share one reader of number lists. Lists,
 * colours and choices that do not fit are reported through the node's Fail.
 */
#include "Engine/Assets/ReadField.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

// A single number fills every component, so 2 read as a Vec3 gives (2, 2, 2). A list must hold
// exactly one number per component.
template <class Vector>
void ReadVector(const DataNode& node, Vector& value)
{
    if (node.Raw().IsNumber()) {
        value = Vector(node.AsFloat());
        return;
    }
    const std::vector<DataNode> items = node.Items();
    if (std::ssize(items) != Vector::length())
        node.Fail(fmt::format("expected {} numbers, found {}", Vector::length(), items.size()));
    for (int index = 0; index < Vector::length(); ++index)
        value[index] = items[index].AsFloat();
}

} // namespace

void ReadField(const DataNode& node, bool& value)
{
    value = node.AsBool();
}

void ReadField(const DataNode& node, int& value)
{
    value = node.AsInt();
}

void ReadField(const DataNode& node, std::int64_t& value)
{
    value = node.AsInteger();
}

void ReadField(const DataNode& node, float& value)
{
    value = node.AsFloat();
}

void ReadField(const DataNode& node, std::string& value)
{
    value = node.AsString();
}

void ReadField(const DataNode& node, Vec2& value)
{
    ReadVector(node, value);
}

void ReadField(const DataNode& node, Vec3& value)
{
    ReadVector(node, value);
}

void ReadField(const DataNode& node, Vec4& value)
{
    ReadVector(node, value);
}

void ReadField(const DataNode& node, Quat& value)
{
    // Through ReadVector, one plain number sets all three angles alike.
    Vec3 angles{};
    ReadVector(node, angles);
    value = FromEuler(angles);
}

void ReadField(const DataNode& node, Color& value)
{
    const std::string& text = node.AsString();
    // Six digits gain a full alpha: "#ff8800" becomes "#ff8800ff", which gives red 255, green 136,
    // blue 0 and alpha 255, each divided by 255.
    const std::string digits = text.size() == 7 ? text + "ff" : text;
    const char* const end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    // The parse must reach the end, or the g in "#ff88g0" would cut the number short unnoticed.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, bits, 16).ptr != end)
        node.Fail(fmt::format("expected a colour such as \"#ff8800\", found \"{}\"", text));

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

int ReadChoice(const DataNode& node, std::span<const char* const> names)
{
    const auto chosen = std::find(names.begin(), names.end(), node.AsString());
    if (chosen == names.end())
        node.Fail(fmt::format("\"{}\" is not one of {}", node.AsString(), fmt::join(names, ", ")));
    return static_cast<int>(chosen - names.begin());
}

} // namespace Engine
