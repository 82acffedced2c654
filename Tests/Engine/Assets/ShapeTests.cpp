/*
 * Reads shape descriptions from scene text, builds their meshes and measures them, then feeds in
 * faulty descriptions and checks the error text. Both tests go through one helper that wraps a
 * part in a scene, so bad numbers already throw while the stage is built.
 */
#include "Engine/Assets/Shape.h"
#include "Engine/Rendering/Renderer.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tests;

namespace {

Stage WithPart(const std::string& part)
{
    return Stage(R"([{"name": "Thing", "components": {"Renderer": {"parts": [)" + part + "]}}}]");
}

TEST(Shapes, AreClosedFaceOutwardsAndHaveTheirSize)
{
    // Volumes follow from the numbers: the torus is 4 * Pi round with a tube section of Pi / 4, so
    // Pi * Pi; the capsule is a cylinder 1 high plus a sphere, Pi + 4 * Pi / 3; the last lathe is
    // a cylinder of 2 * Pi less a hollow of Pi / 4.
    const struct {
        const char* part;
        Vec3 size;
        float volume;
    } cases[] = {
        {R"({"box": [1, 2, 3], "scale": [2, 1, 1]})", {2, 2, 3}, 12},
        {R"({"wedge": [1, 2, 3]})", {1, 2, 3}, 3},
        {R"({"gable": [1, 2, 3]})", {1, 2, 3}, 3},
        {R"({"sphere": [2, 4, 2], "sides": 48})", {2, 4, 2}, 8 * Pi / 3},
        {R"({"cylinder": [2, 3], "sides": 48, "flat": true})", {2, 3, 2}, 3 * Pi},
        {R"({"cone": [2, 0, 3], "sides": 48})", {2, 3, 2}, Pi},
        {R"({"capsule": [2, 3], "sides": 48})", {2, 3, 2}, 7 * Pi / 3},
        {R"({"torus": [4, 1], "sides": 48})", {5, 1, 5}, Pi * Pi},
        {R"({"lathe": [[1, 2], [1, 0]], "sides": 48})", {2, 2, 2}, 2 * Pi},
        {R"({"lathe": [[1, 0], [1, 2], [0.5, 2], [0.5, 1]], "sides": 48})", {2, 2, 2}, 1.75f * Pi},
    };
    for (const auto& [text, size, expectedVolume] : cases) {
        SCOPED_TRACE(text);
        // Must outlive part, which refers into this stage's renderer.
        const Stage stage = WithPart(text);
        const ShapePart& part = stage.First<Renderer>().Part(0);
        const MeshData mesh = BuildShape(part);

        Bounds bounds;
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const MeshVertex& first = mesh.vertices[mesh.indices[i]];
            const Vec3 a = first.position;
            const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
            const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
            // Twice the triangle's area as a vector, pointing out if the corners run the right
            // way. Its dot product with a corner is six times a signed tetrahedron, and over a
            // closed mesh these add up to the volume wherever the origin lies.
            const Vec3 outwards = glm::cross(b - a, c - a);
            // Measured from off centre, so that a missing face shows too.
            volume += glm::dot(a + Vec3(3, 5, 7), outwards) / 6;
            ASSERT_LT(AngleBetween(first.normal, glm::normalize(outwards)), 30);
            bounds.Include({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
        }
        // A 48-sided circle has about 0.3% less area than a round one, well within the 2%.
        EXPECT_NEAR(volume, expectedVolume, expectedVolume * 0.02f);
        EXPECT_LT(glm::distance(bounds.Size(), size), 0.01f);
        EXPECT_EQ(part.Size(), size);
    }
}

TEST(Shapes, BadNumbersAreRefusedWithTheirPlace)
{
    // A cone may have one width of zero, as in the test above, but not both.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"at": [0, 0, 0]})", "parts[0]: a part needs exactly one shape"},
        {R"({"box": 1, "sphere": 1})", "exactly one shape"},
        {R"({"box": [1, -1, 1]})", "parts[0].box: sizes must be above 0"},
        {R"({"cone": [0, 0, 1]})", "sizes must be above 0"},
        {R"({"lathe": [[1, 0]]})", "needs from 2"},
        {R"({"sphere": 1, "sides": 100000})", "sides: must be from 3"},
        {R"({"box": 1, "repeat": {"count": 1000000}})", "count: must be from 1"},
    };
    for (const auto& [part, problem] : cases)
        EXPECT_THAT([&] { WithPart(part); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(problem))) << part;
}

} // namespace
