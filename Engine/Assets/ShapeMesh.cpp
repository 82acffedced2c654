/*
 * Builds the triangles of a shape and appends them to a mesh. Shapes with plain faces are listed
 * by the corners of a cube from -1 to 1, and round ones are an outline of radius and height,
 * turned about the Y axis band by band. Each copy of a part gets a ShapeWriter of its own, which
 * scales the points first and then turns and moves them in Vertex. Indices count on from the
 * vertices already in the mesh, so many parts can share one.
 */
#include "Engine/Assets/Shape.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Engine {
namespace {

constexpr float Tiny = 1e-6f;
/// An outline that bends more sharply than 50 degrees keeps a visible edge there.
constexpr float CreaseCosine = 0.64f;

using Outline = std::vector<Vec2>;

// A side count from the data wins. Otherwise the wider of the two horizontal extents decides, with
// the scale included: 0.5 gives 12 sides.
int SidesOf(const ShapePart& part)
{
    if (part.sides > 0)
        return part.sides;
    const Vec3 size = part.Size();
    const float diameter = std::max(size.x, size.z);
    return diameter < 0.05f ? 6 : diameter < 0.2f ? 8 : diameter < 0.9f ? 12 : 16;
}

// Adds steps + 1 points, as both ends are included.
void AddArc(Outline& outline, Vec2 centre, float radius, float from, float to, int steps)
{
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

/// Caps the ends, and orders the points so that the outside lies to their right.
Outline Closed(Outline outline)
{
    // An open outline gets a point on the axis at each end, which later become the flat caps. One
    // that ends where it began is already closed and stays as it is.
    if (outline.front() != outline.back()) {
        outline.insert(outline.begin(), Vec2(0, outline.front().y));
        outline.emplace_back(0, outline.back().y);
    }
    // Twice the area between outline and axis, with a sign: positive if the outer side runs
    // upwards. A cylinder of radius 0.5 from -1 to 1 gives 2 and keeps its order; listed from the
    // top down it gives -2 and is reversed. The normals and the winding of the triangles rely on
    // this.
    float area = 0;
    for (std::size_t i = 1; i < outline.size(); ++i)
        area += (outline[i].x + outline[i - 1].x) * (outline[i].y - outline[i - 1].y);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

Outline OutlineOf(const ShapePart& part, int sides)
{
    Outline outline;
    const Vec3 measures = part.measures;
    if (part.kind == ShapeKind::Sphere) {
        // A sphere is built with diameter 1; Revolve stretches it by its measures, which allows
        // three different diameters.
        AddArc(outline, {0, 0}, 0.5f, -Pi / 2, Pi / 2, std::max(2, sides * 2 / 3));
    } else if (part.kind == ShapeKind::Capsule) {
        const float radius = measures.x / 2;
        // Half the straight part between the round ends. At 0 the two arcs meet in the same point,
        // and the duplicate is dropped below.
        const float shaft = std::max(0.0f, measures.y / 2 - radius);
        const int steps = std::max(2, sides / 4);
        AddArc(outline, {0, -shaft}, radius, -Pi / 2, 0, steps);
        AddArc(outline, {0, shaft}, radius, 0, Pi / 2, steps);
    } else if (part.kind == ShapeKind::Torus) {
        AddArc(outline, {measures.x / 2, 0}, measures.y / 2, -Pi, Pi, std::max(4, sides / 2));
    } else if (part.kind == ShapeKind::Lathe) {
        outline = Closed(part.outline);
    } else {
        // A cylinder is treated as a cone with two equal diameters.
        const Vec3 cone = part.kind == ShapeKind::Cone ? measures : Vec3(measures.x, measures.x, measures.y);
        outline = Closed({{cone.x / 2, -cone.z / 2}, {cone.y / 2, cone.z / 2}});
    }
    // Neighbouring points that coincide, such as the tip of a cone and its cap, would form a
    // stretch without direction, whose normal cannot be normalized.
    const auto repeats = std::ranges::unique(outline, [](Vec2 a, Vec2 b) { return glm::distance(a, b) < Tiny; });
    outline.erase(repeats.begin(), repeats.end());
    return outline;
}

/// Writes one copy of a part into a mesh.
class ShapeWriter {
public:
    ShapeWriter(const ShapePart& part, Vec3 position, Quat rotation, float tile, MeshData& mesh)
        : _part(part), _position(position), _rotation(rotation), _tile(tile), _mesh(mesh)
    {
    }

    void Write()
    {
        // The corners a to d lie at the bottom and e to h above them. Each face lists its corners
        // in the order that makes its normal point outwards.
        const Vec3 a{-1, -1, -1}, b{1, -1, -1}, c{1, -1, 1}, d{-1, -1, 1};
        const Vec3 e{-1, 1, -1}, f{1, 1, -1}, g{1, 1, 1}, h{-1, 1, 1};
        const Vec3 front{0, 1, -1}, back{0, 1, 1};
        switch (_part.kind) {
        case ShapeKind::Box:
            return Faces({{a, e, f, b}, {b, f, g, c}, {c, g, h, d}, {d, h, e, a}, {e, h, g, f}, {a, b, c, d}});
        case ShapeKind::Wedge:
            return Faces({{a, h, g, b}, {b, g, c}, {c, g, h, d}, {d, h, a}, {a, b, c, d}});
        case ShapeKind::Gable:
            return Faces({{a, front, b}, {b, front, back, c}, {c, back, d}, {d, back, front, a}, {a, b, c, d}});
        case ShapeKind::Quad:
            // A quad's picture is fitted to it even when a tile size is given.
            _tile = 0;
            return Faces({{a, e, f, b}});
        default:
            return Revolve();
        }
    }

private:
    using Corners = std::initializer_list<Vec3>;

    /// One end of a stretch of the outline.
    struct Ring {
        Vec2 point;
        Vec2 normal;
        float v;
    };

    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(_mesh.vertices.size()); }

    // Takes a point that is already scaled; only the turn and the move are left to apply.
    void Vertex(Vec3 position, Vec3 normal, Vec2 uv)
    {
        _mesh.vertices.push_back({_position + _rotation * position, _rotation * normal, uv});
    }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
    }

    void Faces(std::initializer_list<Corners> faces)
    {
        for (const Corners corners : faces)
            Face(corners, _part.Size() / 2.0f);
    }

    // Expects a flat, convex face. The triangles fan out from its first corner, so a, e, f, b
    // becomes a, e, f and a, f, b.
    void Face(Corners corners, Vec3 half)
    {
        const Vec3* corner = corners.begin();
        const Vec3 across = glm::cross((corner[1] - corner[0]) * half, (corner[2] - corner[0]) * half);
        // A face without area has no normal. The limit is squared because the cross product grows
        // with the product of two lengths.
        if (glm::length(across) < Tiny * Tiny)
            return;
        const Vec3 normal = glm::normalize(across);
        // Level faces take X as their right, since the general formula would give a zero vector
        // there. A face towards -Z gets right (1, 0, 0) and up (0, 1, 0).
        const Vec3 right = std::abs(normal.y) > 1 - Tiny ? Vec3(1, 0, 0) : glm::normalize(Vec3(-normal.z, 0, normal.x));
        const Vec3 up = glm::cross(right, normal);
        // Measuring from the object's origin lets a pattern run on across neighbouring parts.
        const Vec3 shift = _tile > 0 ? glm::inverse(_rotation) * _position : Vec3(0);
        const auto project = [&](Vec3 point) {
            return Vec2(glm::dot(point * half + shift, right), glm::dot(point * half + shift, up));
        };

        Vec2 low(Infinity), high(-Infinity);
        for (const Vec3 point : corners) {
            low = glm::min(low, project(point));
            high = glm::max(high, project(point));
        }
        const std::uint32_t first = NextIndex();
        // Tiled UVs are distances divided by the tile; fitted ones run from 0 to 1 between the
        // lowest and highest corner.
        for (const Vec3 point : corners)
            Vertex(point * half, normal, _tile > 0 ? project(point) / _tile : (project(point) - low) / (high - low));
        for (std::uint32_t i = 2; i < corners.size(); ++i)
            Triangle(first, first + i - 1, first + i);
    }

    // Makes one band for each stretch of the outline. Neighbouring bands do not share vertices, so
    // a crease can have a different normal on either side.
    void Revolve()
    {
        _sides = SidesOf(_part);
        _stretch = _part.scale * (_part.kind == ShapeKind::Sphere ? _part.measures : Vec3(1));
        const Outline outline = OutlineOf(_part, _sides);
        if (outline.size() < 2)
            return;

        const bool isRing = _part.kind == ShapeKind::Torus;
        const bool hasPoles = _part.kind == ShapeKind::Sphere || _part.kind == ShapeKind::Capsule;
        const std::size_t last = outline.size() - 2;
        // Points to the right of the stretch, which is outside: a stretch that runs straight up
        // gives (1, 0).
        const auto normalOf = [&](std::size_t stretch) {
            const Vec2 along = outline[stretch + 1] - outline[stretch];
            return glm::normalize(Vec2(along.y, -along.x));
        };
        const auto smoothed = [&](Vec2 own, Vec2 other) {
            const bool isCurve = isRing || hasPoles || glm::dot(own, other) > CreaseCosine;
            return isCurve && !_part.flat ? glm::normalize(own + other) : own;
        };
        // The stretch past an end of the outline. A ring goes on at its other end, and at a pole
        // the stretch is mirrored across the axis, so that the averaged normal points straight
        // along it. Other shapes have no neighbour there and keep their own normal.
        const auto beyondEnd = [&](Vec2 own, std::size_t otherEnd) {
            return isRing ? normalOf(otherEnd) : hasPoles ? Vec2(-own.x, own.y) : own;
        };
        const auto lengthOf = [&](std::size_t stretch) {
            return glm::length((outline[stretch + 1] - outline[stretch]) * Vec2(_stretch));
        };
        const auto isLevel = [&](std::size_t stretch) { return std::abs(normalOf(stretch).x) < Tiny; };

        // Starts just above 0 so that an outline of level stretches alone does not divide by zero.
        float wholeLength = Tiny;
        for (std::size_t i = 0; i <= last; ++i)
            wholeLength += isLevel(i) ? 0 : lengthOf(i);
        float v = 0;
        for (std::size_t i = 0; i <= last; ++i) {
            const Vec2 own = normalOf(i);
            // Level stretches take their UVs from above and do not advance v. For a cylinder of
            // height 2, the side runs from 0 to 1 when fitted, and from 0 to 4 with a tile of 0.5.
            const float nextV = v + (isLevel(i) ? 0 : lengthOf(i) / (_tile > 0 ? _tile : wholeLength));
            Band({outline[i], smoothed(own, i > 0 ? normalOf(i - 1) : beyondEnd(own, last)), v},
                 {outline[i + 1], smoothed(own, i < last ? normalOf(i + 1) : beyondEnd(own, 0)), nextV}, isLevel(i));
            v = nextV;
        }
    }

    void Band(Ring from, Ring to, bool isLevel)
    {
        const Vec3 size = _part.Size();
        // Rounded to a whole number so that the pattern meets itself at the seam: a width of 1
        // with a tile of 0.5 gives 6.28, hence 6.
        const float repeats = _tile > 0 ? std::max(1.0f, std::round(Pi * size.x / _tile)) : 1;
        const auto sides = static_cast<float>(_sides);
        // The seam lies at +Z, so a fitted picture faces -Z as it does on a quad.
        const auto outwards = [&](float side) {
            const float angle = 2 * Pi * side / sides;
            return Vec3(-std::sin(angle), 0, std::cos(angle));
        };
        // Adds two vertices, first on `from` and then on `to`. The triangles below count on this
        // order.
        const auto column = [&](float side, float normalSide) {
            for (const Ring& ring : {from, to}) {
                const Vec3 position = (outwards(side) * ring.point.x + Vec3(0, ring.point.y, 0)) * _stretch;
                // Normals are divided by the stretch where positions are multiplied, which keeps
                // them at right angles to an unevenly scaled surface.
                const Vec3 normal = (outwards(normalSide) * ring.normal.x + Vec3(0, ring.normal.y, 0)) / _stretch;
                const Vec2 plan(position.x, position.z);
                const Vec2 levelUv = _tile > 0 ? plan / _tile : plan / Vec2(size.x, size.z) + 0.5f;
                Vertex(position, glm::normalize(normal), isLevel ? levelUv : Vec2(repeats * side / sides, ring.v));
            }
        };

        for (int side = 0; side < _sides; ++side) {
            const auto at = static_cast<float>(side);
            // Smooth sides share the column between them, while flat ones need two each, with the
            // normal of the side's middle. For 12 sides that makes 13 or 24 columns. The last
            // smooth column repeats the first in place but not in u.
            if (_part.flat || side == 0)
                column(at, _part.flat ? at + 0.5f : at);
            column(at + 1, _part.flat ? at + 0.5f : at + 1);
            const std::uint32_t first = NextIndex() - 4;
            // On the axis a ring shrinks to a point, and the triangle with an edge on that ring
            // would have no area.
            if (from.point.x > Tiny)
                Triangle(first, first + 1, first + 2);
            if (to.point.x > Tiny)
                Triangle(first + 1, first + 3, first + 2);
        }
    }

    const ShapePart& _part;
    Vec3 _position;
    Quat _rotation;
    float _tile;
    MeshData& _mesh;
    int _sides = 0;
    Vec3 _stretch{1};
};

} // namespace

MeshData BuildShape(const ShapePart& part)
{
    MeshData mesh;
    ShapeWriter(part, Vec3(0), NoRotation, 0, mesh).Write();
    return mesh;
}

void AppendShape(const ShapePart& part, float tile, MeshData& mesh)
{
    for (int copy = 0; copy < part.repeat.count; ++copy)
        ShapeWriter(part, part.Position(copy), part.Rotation(copy), tile, mesh).Write();
}

} // namespace Engine
