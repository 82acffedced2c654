/*
 * Checks what ray and sphere casts report against colliders whose surfaces can be worked out by
 * hand. The helpers build a scene from JSON around one object, Thing, and the casts go to
 * PhysicsWorld::Current(), so a Stage has to be alive while they run. A miss is turned into -1,
 * which lets hits and misses share one table of expected distances.
 */
#include "Engine/Assets/Shape.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/IShapeSource.h"
#include "Tests/Support/Blocks.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tests;

namespace {

constexpr Ray FromTheSouth{{0, 0, -5}, Axis::Forward};

// Hands the parts read from the scene to a collider on the same object, through IShapeSource. Part
// expects an index below PartCount.
class Model : public Component, public IShapeSource {
    void Describe(Fields& fields) override { fields.Required("parts", parts); }
    std::size_t PartCount() const override { return parts.size(); }
    const ShapePart& Part(std::size_t index) const override { return parts[index]; }

    std::vector<ShapePart> parts;
};

Stage WithThing(const std::string& components)
{
    return Stage(R"([{"name": "Thing", "components": {)" + components + "}}]",
                 {.extraTypes = [](TypeCatalog& catalog) { catalog.Add<Model>(); }});
}

std::string Shapes(const std::string& parts, const std::string& collider = "ShapeCollider")
{
    return R"("Model": {"parts": [)" + parts + "]}, \"" + collider + "\": {}";
}

float DistanceOf(const std::optional<RayHit>& hit)
{
    return hit ? hit->distance : -1;
}

} // namespace

TEST(Casts, HitEachFormAtItsSurface)
{
    // Distances count from z = -5. The box of depth 3 centred at z = 1 begins at -0.5, hence 4.5,
    // and the box turned by 45 degrees shows an edge at -0.707, hence 4.293. A ray that starts
    // inside a box or sphere collider misses it, but inside a MeshCollider it meets the far wall
    // at z = 10, hence 15.
    const std::pair<std::string, float> cases[] = {
        {R"("BoxCollider": {"center": [0, 0, 1], "size": [1, 1, 3]})", 4.5f},
        {R"("SphereCollider": {"radius": 2})", 3},
        {R"("CapsuleCollider": {"center": [0, 0.5, 0], "radius": 0.3})", 4.7f},
        {R"("BoxCollider": {"isTrigger": true})", -1},
        {R"("BoxCollider": {"size": 20})", -1},
        {R"("SphereCollider": {"radius": 20})", -1},
        {Shapes(R"({"box": [1, 1, 1], "turn": [0, 45, 0]})"), 4.293f},
        {Shapes(R"({"cylinder": [2, 1]})"), 4},
        {Shapes(R"({"sphere": 1, "at": [-3, 0, 0], "repeat": {"count": 2, "step": [3, 0, 1]}})"), 5.5f},
        {Shapes(R"({"box": [2, 2, 2], "solid": false}, {"quad": [1, 1]})"), 5},
        {Shapes(R"({"torus": [4, 0.2], "turn": [90, 0, 0], "at": [0, 0, 0.1]})", "MeshCollider"), -1},
        {Shapes(R"({"box": [20, 20, 20]})", "MeshCollider"), 15},
    };
    for (const auto& [components, distance] : cases) {
        SCOPED_TRACE(components);
        const Stage stage = WithThing(components);
        PhysicsWorld& physics = PhysicsWorld::Current();
        EXPECT_NEAR(DistanceOf(physics.CastRay(FromTheSouth)), distance, 1e-3f);
        // A swept sphere touches the surface one radius before its centre would get there.
        EXPECT_NEAR(DistanceOf(physics.CastSphere(FromTheSouth, 0.2f, 50)), distance < 0 ? -1 : distance - 0.2f, 1e-3f);
        // The nearest surface in the table is 3 away, so a reach of 2.9 must find nothing.
        EXPECT_FALSE(physics.CastRay(FromTheSouth, 2.9f));
    }
}

TEST(Casts, ReportWhereAFittedPictureShowsTheHit)
{
    for (const std::string& components : {Shapes(R"({"quad": [2, 1]})"), Shapes(R"({"quad": [2, 1]})", "MeshCollider"),
                                          std::string(R"("BoxCollider": {"size": [2, 1, 0.1]})")}) {
        SCOPED_TRACE(components);
        const Stage stage = WithThing(components);
        SceneObject& thing = stage.Object("/Thing");
        thing.SetPose({3, 1, 2}, FromEuler({0, 90, 0}));
        thing.SetLocalScale({2, 3, 1});

        // The uv follows from the local point whatever the pose and scale: 0.5 / 2 + 0.5 = 0.75
        // across, and -0.4 / 1 + 0.5 = 0.1 up.
        const auto hit = PhysicsWorld::Current().CastRay({thing.ToWorld({0.5f, -0.4f, -1}), Axis::Right});
        ASSERT_TRUE(hit);
        EXPECT_LT(glm::distance(hit->uv, Vec2(0.75f, 0.1f)), 1e-4f);
        EXPECT_LT(glm::distance(hit->normal, -Axis::Right), 1e-4f);
    }
}

TEST(Casts, SeeEveryChangeOfAColliderAtOnce)
{
    const Stage stage("[" + Block("Far", {0, 0, 9.5f}, Vec3(1)) + R"(
        {"name": "Parent", "children": [{"name": "Near", "components": {"BoxCollider": {}}}]}])");
    const auto distance = [] { return DistanceOf(PhysicsWorld::Current().CastRay(FromTheSouth)); };
    SceneObject& near = stage.Object("/Parent/Near");

    EXPECT_FLOAT_EQ(distance(), 4.5f);
    stage.Object("/Parent").SetPosition({0, 0, 2});
    EXPECT_FLOAT_EQ(distance(), 6.5f);
    // A collider scaled to nothing lets the ray through to Far, whose front is at z = 9.
    near.SetLocalScale(Vec3(0));
    EXPECT_FLOAT_EQ(distance(), 14);
    near.SetLocalScale(Vec3(2));
    EXPECT_FLOAT_EQ(distance(), 6);
    EXPECT_LT(glm::distance(near.Get<Collider>()->ClosestPoint({5, 0.5f, -5}), Vec3(1, 0.5f, 1)), 1e-3f);

    near.SetLayer(LayerIndex("IgnoreRaycast"));
    EXPECT_FLOAT_EQ(distance(), 14);
    // The default mask leaves this layer out, so Near is found again once the mask names every
    // layer.
    EXPECT_FLOAT_EQ(DistanceOf(PhysicsWorld::Current().CastRay(FromTheSouth, 50, LayerMask::Everything())), 6);
    stage.Object("/Far").Destroy();
    EXPECT_FLOAT_EQ(distance(), -1);
}
