/*
 * Reads a part of a model from data, checks it, and works out its size and where each of its
 * copies lies. Reading finds the shape's name first, because the kind decides how the numbers
 * after it are understood. The same kind and numbers then give the size, while the placement comes
 * from the part's own position and turn combined with its repeat.
 */
#include "Engine/Assets/Shape.h"

#include "Engine/Assets/Fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr int MostCopies = 500;
constexpr int FewestSides = 3;
constexpr int MostSides = 64;
constexpr std::size_t MostOutlinePoints = 64;

// The meaning of `measures` depends on the kind, so this must agree with the outlines from which
// the mesh is made.
Vec3 UnscaledSize(const ShapePart& part)
{
    const auto round = [](float diameter, float height) { return Vec3(diameter, height, diameter); };
    switch (part.kind) {
    case ShapeKind::Cylinder:
        return round(part.measures.x, part.measures.y);
    case ShapeKind::Capsule:
        // A capsule is never lower than its two round ends together: diameter 1 and height 0.6
        // give a height of 1.
        return round(part.measures.x, std::max(part.measures.x, part.measures.y));
    case ShapeKind::Cone:
        return round(std::max(part.measures.x, part.measures.y), part.measures.z);
    case ShapeKind::Torus:
        // The first number is the diameter of the circle along the tube's centre, the second that
        // of the tube: 2 and 0.5 make a ring 2.5 wide and 0.5 high.
        return round(part.measures.x + part.measures.y, part.measures.y);
    case ShapeKind::Lathe: {
        Bounds bounds;
        for (const Vec2 point : part.outline)
            bounds.Include(Vec3(point, 0));
        return round(2 * bounds.max.x, bounds.Size().y);
    }
    default:
        return part.measures;
    }
}

void ReadOutline(const DataNode& node, ShapePart& part)
{
    ReadField(node, part.outline);
    if (part.outline.size() < 2 || part.outline.size() > MostOutlinePoints)
        node.Fail(fmt::format("needs from 2 to {} points", MostOutlinePoints));
    if (std::ranges::any_of(part.outline, [](Vec2 point) { return point.x < 0; }))
        node.Fail("a radius must not be negative");
}

void ReadMeasures(const DataNode& node, ShapePart& part)
{
    using enum ShapeKind;
    if (part.kind == Cylinder || part.kind == Capsule || part.kind == Torus || part.kind == Quad) {
        Vec2 pair{};
        ReadField(node, pair);
        part.measures = Vec3(pair, 0);
        if (pair.x > 0 && pair.y > 0)
            return;
    } else {
        ReadField(node, part.measures);
        const Vec3 size = part.measures;
        // One of the two diameters may be 0, but not both: (1, 0, 2) is a pointed cone, (0, 0, 2)
        // fails. With a product of 0, the sum is the other diameter, so a negative one fails too.
        const bool isPointedCone = part.kind == Cone && size.x * size.y == 0 && size.x + size.y > 0;
        if (size.z > 0 && (isPointedCone || (size.x > 0 && size.y > 0)))
            return;
    }
    node.Fail("sizes must be above 0");
}

} // namespace

void ShapeRepeat::Describe(Fields& fields)
{
    fields.Ranged("count", count, 1, MostCopies).Optional("step", step).Optional("turn", turn);
}

void ShapePart::Read(const DataNode& node, Fields& fields)
{
    // The order must match ShapeKind, since the index is cast to it.
    constexpr const char* Names[] = {"box",   "sphere", "cylinder", "cone", "capsule",
                                     "wedge", "gable",  "torus",    "quad", "lathe"};
    int shapes = 0;
    // The search goes on after a match, so that a part with two shapes is counted and refused.
    for (std::size_t index = 0; index < std::size(Names); ++index) {
        if (const DataNode* shape = fields.Take(Names[index])) {
            ++shapes;
            // Set before the numbers are read, because ReadMeasures branches on it.
            kind = static_cast<ShapeKind>(index);
            kind == ShapeKind::Lathe ? ReadOutline(*shape, *this) : ReadMeasures(*shape, *this);
        }
    }
    if (shapes != 1)
        node.Fail("a part needs exactly one shape");

    fields.Optional("at", at)
        .Optional("turn", turn)
        .Optional("scale", scale)
        .Ranged("sides", sides, FewestSides, MostSides)
        .Optional("flat", flat)
        .Optional("solid", solid)
        .Optional("repeat", repeat);
    if (std::min({scale.x, scale.y, scale.z}) <= 0)
        node.Fail("the scale must be above 0");
}

Vec3 ShapePart::Size() const
{
    return UnscaledSize(*this) * scale;
}

// The turn swings `at` about the object's origin, and the step is added unturned: copy 3 with a
// step of (2, 0, 0) moves by 6 along X.
Vec3 ShapePart::Position(int copy) const
{
    const auto steps = static_cast<float>(copy);
    return FromEuler(repeat.turn * steps) * at + repeat.step * steps;
}

// The part's own turn applies first, then the copy's, so a copy swings round the origin as a rigid
// whole.
Quat ShapePart::Rotation(int copy) const
{
    return FromEuler(repeat.turn * static_cast<float>(copy)) * FromEuler(turn);
}

FieldKind KindOf(std::type_identity<ShapePart>)
{
    return {"shape, as [rendering](data/rendering.md) describes"};
}

void ReadField(const DataNode& node, ShapePart& part)
{
    Fields fields(node);
    part.Read(node, fields);
    fields.Finish();
}

} // namespace Engine
