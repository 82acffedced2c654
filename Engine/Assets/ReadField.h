#pragma once

#include "Engine/Assets/DataNode.h"
#include "Engine/Core/Math.h"

#include <map>
#include <span>
#include <type_traits>

// How each kind of field is read. Any other type joins in with an overload of its own beside it.
namespace Engine {

void ReadField(const DataNode& node, bool& value);
void ReadField(const DataNode& node, int& value);
void ReadField(const DataNode& node, std::int64_t& value);
void ReadField(const DataNode& node, float& value);
void ReadField(const DataNode& node, std::string& value);
/// A list of numbers, or one number for all of them.
void ReadField(const DataNode& node, Vec2& value);
void ReadField(const DataNode& node, Vec3& value);
void ReadField(const DataNode& node, Vec4& value);
/// Euler angles.
void ReadField(const DataNode& node, Quat& value);
/// "#rrggbb" or "#rrggbbaa".
void ReadField(const DataNode& node, Color& value);

/// The index of the node's text in `names`.
int ReadChoice(const DataNode& node, std::span<const char* const> names);

/// An enumeration is read by name. Beside it stands `constexpr auto NamesOf(Kind) { return std::array{"A", "B"}; }`.
template <class Enum>
    requires std::is_enum_v<Enum> && requires(Enum value) { NamesOf(value); }
void ReadField(const DataNode& node, Enum& value)
{
    value = static_cast<Enum>(ReadChoice(node, NamesOf(value)));
}

template <class T>
void ReadField(const DataNode& node, std::vector<T>& values)
{
    const std::vector<DataNode> items = node.Items();
    // Sized first: the rules that a record declares point at it.
    values.clear();
    values.resize(items.size());
    for (std::size_t index = 0; index < items.size(); ++index)
        ReadField(items[index], values[index]);
}

template <class T, class Less>
void ReadField(const DataNode& node, std::map<std::string, T, Less>& values)
{
    values.clear();
    for (const DataMember& member : node.Members())
        ReadField(member.node, values[std::string(member.name)]);
}

template <class T>
void ReadField(const DataNode& node, std::optional<T>& value)
{
    ReadField(node, value.emplace());
}

} // namespace Engine
