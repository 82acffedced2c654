/*
 * Checks when trigger colliders tell their listeners about overlaps. Diary is a listener that
 * writes each begin and end into a string, which the tests take and compare after moving,
 * disabling or destroying objects. Notices arrive while the stage steps, so a change has to be
 * followed by steps before the diary is read.
 */
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ITriggerListener.h"
#include "Tests/Support/Blocks.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tests;

namespace {

class Diary : public Component, public ITriggerListener {
public:
    // Returns the entries and empties the diary, so each check sees what happened since the last
    // one.
    std::string Take() { return std::exchange(_entries, {}); }

    int eachSteps = 0;
    // The default does nothing but is callable, so OnOverlapBegin can call it without a test for
    // empty.
    std::function<void(Collider&)> onBegin = [](Collider&) {};

private:
    void OnOverlapBegin(Collider& other) override
    {
        _entries += "+" + other.Object().Name();
        onBegin(other);
    }
    void OnOverlapEachStep(Collider&) override { ++eachSteps; }
    void OnOverlapEnd(Collider& other) override { _entries += "-" + other.Object().Name(); }

    std::string _entries;
};

Stage WithZone(const std::string& notices)
{
    return Stage("[" + Ground() + R"(
        {"name": "Zone", "components": {"Diary": {},
            "SphereCollider": {"isTrigger": true, "radius": 2, "notices": )" +
                     notices + R"(}}},
        {"name": "Mist", "position": [0, 9, 9], "components": {"BoxCollider": {"isTrigger": true}}},
        {"name": "Guest", "layer": "Player", "position": [9, 1, 0], "components": {"CapsuleCollider": {}, "Diary": {}}}])",
                 {.extraTypes = [](TypeCatalog& catalog) { catalog.Add<Diary>(); }});
}

} // namespace

TEST(Triggers, ReportEveryWayInAndOut)
{
    Stage stage = WithZone(R"("Everything")");
    SceneObject& guest = stage.Object("/Guest");
    // The steps build on each other, so their order matters, and Guest is destroyed only after its
    // last use. At (2.1, 1, 2.1) Guest is 2.97 from the zone's axis, outside the radius of 2,
    // although bounding boxes alone could suggest a touch. Moving the zone gives the end before
    // the begin.
    const std::pair<std::function<void()>, const char*> story[] = {
        {[] {}, "+Ground"},
        {[&] { guest.SetPosition({2.1f, 1, 2.1f}); }, ""},
        {[&] { guest.SetPosition({1, 1, 1}); }, "+Guest"},
        {[&] { guest.SetPosition({9, 1, 0}); }, "-Guest"},
        {[&] { stage.Object("/Zone").SetPosition({9, 3, 0}); }, "-Ground+Guest"},
        {[&] { guest.SetActive(false); }, "-Guest"},
        {[&] { guest.SetActive(true); }, "+Guest"},
        {[&] { guest.Destroy(); }, "-Guest"},
        {[&] { stage.Object("/Mist").SetPosition({9, 3, 0}); }, "+Mist"},
        {[&] { stage.Get<Collider>("/Zone").SetEnabled(false); }, "-Mist"},
    };
    for (const auto& [change, entries] : story) {
        change();
        // Several steps per change also show that a lasting overlap is not reported as a new one.
        stage.Step(3);
        EXPECT_EQ(stage.Get<Diary>("/Zone").Take(), entries);
    }
}

TEST(Triggers, TellBothSidesOfTheNoticedLayersInEveryStep)
{
    Stage stage = WithZone(R"(["Player"])");
    stage.Object("/Guest").SetPosition({0, 0.5f, 0});
    stage.RunFor(1);

    // The zone rests in the ground as well, but the ground is not on a noticed layer and leaves no
    // entry.
    EXPECT_EQ(stage.Get<Diary>("/Zone").Take(), "+Guest");
    EXPECT_EQ(stage.Get<Diary>("/Guest").Take(), "+Zone");
    EXPECT_NEAR(stage.Get<Diary>("/Zone").eachSteps, 49, 1);
}

TEST(Triggers, ListenerMayDestroyBothSides)
{
    Stage stage = WithZone(R"(["Player"])");
    stage.Get<Diary>("/Zone").onBegin = [&](Collider& other) {
        // Both objects go while the begin notice is still being delivered, the second being the
        // owner of the Diary that runs this function.
        other.Object().Destroy();
        stage.Object("/Zone").Destroy();
    };
    stage.Object("/Guest").SetPosition({0, 1, 0});
    stage.Step(5);
    EXPECT_FALSE(World::Current().Find("/Zone"));
}
