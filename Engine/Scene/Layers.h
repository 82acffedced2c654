#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class DataNode;
struct FieldKind;

/// The index of a layer that the project names. Throws a `DataError` for any other name.
int LayerIndex(std::string_view name);

/// A set of layers. In data it is a list of their names, or "Everything".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    static LayerMask Named(std::string_view name) { return Of(LayerIndex(name)); }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

int ReadLayer(const DataNode& node);
void ReadField(const DataNode& node, LayerMask& mask);
FieldKind KindOf(std::type_identity<LayerMask>);
std::string ShownValue(const LayerMask& mask);

} // namespace Engine
