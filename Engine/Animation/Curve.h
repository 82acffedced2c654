#pragma once

#include "Engine/Core/Math.h"

#include <type_traits>
#include <vector>

namespace Engine {

class DataNode;
struct FieldKind;

/// Up to three numbers that change over time, given by keys.
class Curve {
public:
    enum class Shape {
        Steps,
        Lines,
        /// Never overshoots a key, and eases in and out at the ends.
        Smooth,
        /// The same, but the last key runs on into the first.
        SmoothLoop
    };

    /// Reads keys of a time and `width` numbers.
    void Read(const DataNode& node, int width);

    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return IsEmpty() ? 0 : _keys.back().time; }
    /// The curve must not be empty. Outside its keys it holds the nearest one.
    Vec3 At(float time, Shape shape) const;

private:
    struct Key {
        float time;
        Vec3 value;
    };

    Vec3 SlopeAfter(std::size_t key) const;
    Vec3 Tangent(std::size_t key, bool loops) const;

    std::vector<Key> _keys;
};

struct VectorCurve : Curve {};
struct NumberCurve : Curve {};

void ReadField(const DataNode& node, VectorCurve& curve);
void ReadField(const DataNode& node, NumberCurve& curve);
FieldKind KindOf(std::type_identity<VectorCurve>);
FieldKind KindOf(std::type_identity<NumberCurve>);

} // namespace Engine
