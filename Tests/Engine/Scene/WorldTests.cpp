/*
 * Checks the life of scene objects: the order of callbacks, faults while loading and playing,
 * routines, parenting, destruction and templates. Scenes and assets are given as JSON to a Stage,
 * whose steps drive the world. Probe writes its callbacks into the log, Said gathers them into one
 * string, and errors are taken from the stage separately. The small components here provoke faults
 * or changes in the middle of a scene's creation.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Tests/Engine/Scene/Probe.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

const Setup WithProbes{.extraTypes = Probe::Register};

/// A panel that fails each time it is shown again.
struct Touchy : Engine::Component {
    void OnSwitchedOn() override
    {
        // The first call sets the flag and passes; later ones throw, as nothing clears it.
        if (std::exchange(shown, true))
            throw std::runtime_error("the panel would not show");
    }

    bool shown = false;
};

/// Hides and shows the object at its path as it is created, as a scene's script may do with a kept panel.
struct Toggler : Engine::Component {
    void Describe(Engine::Fields& fields) override { fields.Required("path", path); }

    void OnCreate() override
    {
        Engine::SceneObject& target = *Engine::World::Current().Find(path);
        // Switching off and on again makes the target's OnSwitchedOn run inside this object's
        // creation, while the new scene is still being built.
        target.SetActive(false);
        target.SetActive(true);
    }

    std::string path;
};

/// Makes its template as it is created.
struct Maker : Engine::Component {
    void Describe(Engine::Fields& fields) override { fields.Required("made", made); }
    // The new objects hang below this one, so a fault in the template is reported with a path
    // under it.
    void OnCreate() override { Engine::World::Current().Instantiate(*made, &Object()); }

    Engine::AssetPtr<Engine::Template> made;
};

// Joins the probes' log lines without their "> ", with ", " after each one, the last included.
// Lines from elsewhere in the log are passed over.
std::string Said(const Stage& stage)
{
    std::string said;
    for (const std::string& line : stage.LogLines()) {
        if (line.starts_with("> "))
            said += line.substr(2) + ", ";
    }
    return said;
}

TEST(World, CallbacksComeInOrderAlsoWhenAHandlerDestroysItsOwnObject)
{
    Stage stage(R"([
        {"name": "A", "components": {"Probe": {"onUpdate": [{"call": "Destroy"}]}},
         "children": [{"name": "B", "components": {"Probe": {}}}]},
        {"name": "C", "active": false, "components": {"Probe": {"other": "/A/B"}}}])",
                WithProbes);
    stage.Step(2);

    // Creation runs parent before child through the whole scene, including the inactive C, which
    // is never switched on or started. A's handler destroys A and B during A's update, so their
    // last callbacks come before "A update", B gets no update, and the second step adds nothing.
    EXPECT_EQ(Said(stage), "A create, B create, C create, A switched on, B switched on, A start, B start, "
                           "A switched off, B switched off, A destroy, B destroy, A update, ");
    EXPECT_FALSE(stage.Get<Probe>("/C").other);
    // A reference to a destroyed object tests as empty, and using it throws instead of reaching a
    // dead object.
    EXPECT_THROW(stage.Get<Probe>("/C").other->Say("still here"), std::logic_error);
}

TEST(World, AFailingCallbackIsLoggedAndTheFrameGoesOn)
{
    // Ring's update event calls Raise, which raises the same event again. The endless call is
    // broken off with an error, and B still gets its update in that frame.
    Stage stage(R"([{"name": "Ring", "components": {"Probe": {"onUpdate": [{"call": "Raise"}]}}},
                    {"name": "B", "components": {"Probe": {}}}])",
                WithProbes);
    stage.Step();
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr("without end"));
    EXPECT_TRUE(stage.Logged("B update"));
}

TEST(World, ASceneThatThrowsWhileItIsBuiltIsTakenDownAndThrowsItsFirstFault)
{
    Stage stage(R"([{"name": "Kept", "components": {"Probe": {}, "Touchy": {}}}])",
                {.files = {{"Broken.json", R"({"type": "Scene", "objects": [
                               {"name": "A", "components": {"Probe": {}}},
                               {"name": "Scope", "components": {"Nest": {"parent": "Nowhere"}}},
                               {"name": "Other", "components": {"Nest": {"parent": "Elsewhere"}}},
                               {"name": "Maker", "components": {"Maker": {"made": "Nested"}}}]})"},
                           {"Calm.json", R"({"type": "Scene", "objects": [
                               {"name": "Switch", "components": {"Toggler": {"path": "/Kept"}}}]})"},
                           {"Nested.json", R"({"type": "Template", "components": {"Nest": {"parent": "Nowhere"}}})"}},
                 .extraTypes = [](Engine::TypeCatalog& catalog) {
                     Probe::Register(catalog);
                     catalog.Add<Touchy, Toggler, Maker>();
                 }});
    // Without this, Kept would go with the old scene and Toggler would find nothing at its path.
    stage.Object("/Kept").KeepAcrossScenes();
    Engine::World& world = Engine::World::Current();

    // A kept panel that fails as the new scene shows it is the panel's fault, not the scene's.
    world.LoadSceneNow("Calm");
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr("the panel would not show"));
    EXPECT_TRUE(world.Find("/Switch"));
    EXPECT_EQ(world.SceneKey(), "Calm");

    // The message must end with the first fault, so the later ones are not appended to it. They go
    // to the log, where they are looked for below.
    EXPECT_THAT([&] { world.LoadSceneNow("Broken"); },
                testing::ThrowsMessage<Engine::DataError>(
                    testing::EndsWith("Broken.json: /Scope: Nest: the parent scope Nowhere does not exist")));
    const std::string errors = stage.TakeErrors();
    EXPECT_THAT(errors, testing::HasSubstr("Broken.json: /Other: Nest: the parent scope Elsewhere"));
    // Names both the template's own file and the place in the scene where it was made.
    EXPECT_THAT(errors, testing::HasSubstr("Nested.json: /Maker/"));
    // Objects that were already built get their closing callbacks as the scene is taken down.
    EXPECT_THAT(Said(stage), testing::HasSubstr("A switched off, A destroy"));
    EXPECT_FALSE(world.Find("/A"));
    EXPECT_TRUE(world.Find("/Kept"));
    // After a failed load no scene counts as loaded, not even the one before; kept objects remain.
    EXPECT_EQ(world.SceneKey(), "");

    // In play, the same fault is only logged.
    world.Instantiate(*Engine::AssetLibrary::Current().Load<Engine::Template>("Nested"));
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr("the parent scope Nowhere does not exist"));

    // What fails outside the objects' own callbacks takes the scene down too.
    world.LimitTo([](const Engine::Component&) -> bool { throw std::runtime_error("no components today"); });
    EXPECT_THROW(world.LoadSceneNow("Calm"), std::runtime_error);
    world.LimitTo(nullptr);
    EXPECT_FALSE(world.Find("/Switch"));
    EXPECT_TRUE(world.Find("/Kept"));
    EXPECT_EQ(world.SceneKey(), "");
}

TEST(World, ARoutineStopsForGoodWhenAnAncestorIsSwitchedOff)
{
    Stage stage(R"([{"name": "A", "children": [{"name": "B", "components": {"Probe": {}}}]}])", WithProbes);
    Probe& probe = stage.Get<Probe>("/A/B");
    probe.CountFrames();
    stage.Step(3);
    // Switching off A also ends the routine on its child B. Had it merely paused, the three steps
    // after switching on would bring the count to 6.
    stage.Object("/A").SetActive(false);
    stage.Object("/A").SetActive(true);
    stage.Step(3);
    EXPECT_EQ(probe.number, 3);
}

TEST(World, ChangingTheParentKeepsTheWorldPose)
{
    Stage stage(R"([{"name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
                    {"name": "B", "position": [3, 2, 3]}])");
    Engine::SceneObject& child = stage.Object("/B");
    child.SetParent(&stage.Object("/A"));
    // B lies 2 along world x from A, which is A's own z after the turn by 90 degrees. Divided by
    // A's scale of 2, that gives {0, 0, 1}.
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, 0, 1}), 1e-5);
    EXPECT_NEAR(child.WorldScale().x, 1, 1e-5);

    stage.Object("/A").SetLocalRotation(Engine::NoRotation);
    // With the turn gone, the local {0, 0, 1} times 2 points along world z: {1, 2, 3} + {0, 0, 2}.
    EXPECT_LT(glm::distance(child.Position(), {1, 2, 5}), 1e-5);
}

TEST(World, WhatWasDestroyedInThisFrameNeitherMovesNorTakesChildren)
{
    Stage stage(R"([{"name": "Gone"}, {"name": "Here"}])");
    Engine::SceneObject& gone = stage.Object("/Gone");
    Engine::SceneObject& here = stage.Object("/Here");
    // The object is out of use at once, but the reference can still be called until the next step.
    gone.Destroy();

    EXPECT_THROW(gone.SetParent(&here), std::logic_error);
    EXPECT_THROW(here.SetParent(&gone), std::logic_error);
    EXPECT_THROW(Engine::World::Current().Create("Orphan", &gone), std::logic_error);
    // Unlike the calls above, this one must pass without an exception.
    gone.SetSiblingIndex(0);
    stage.Step();
    // One root also shows that the refused Create left no Orphan behind.
    ASSERT_EQ(Engine::World::Current().Roots().size(), 1u);
    EXPECT_EQ(Engine::World::Current().Roots()[0]->Name(), "Here");
}

TEST(Templates, TakeArgumentsOverridesAndRepeatsAndKeepTheirReferencesApart)
{
    // A copy, because WithProbes is shared by the other tests and constant.
    auto setup = WithProbes;
    setup.files["Pair.json"] = R"({"type": "Template", "parameters": {"number": 1, "friend": null},
        "components": {"Probe": {"number": "$number", "other": "~/Inner"}},
        "children": [{"name": "Inner", "components": {"Probe": {"number": 2, "other": "$friend"}}}]})";
    Stage stage(R"([
        {"template": "Pair", "repeat": {"count": 2, "step": [5, 0, 0]}},
        {"name": "Own", "template": "Pair", "arguments": {"number": 7, "friend": "../Pair2"},
         "overrides": {"Inner": {"components": {"Probe": {"onUpdate": [{"call": "SetNumber", "with": 9}]}}}}}])",
                setup);

    // The repeat numbers its copies from 1 and moves them by the step: Pair1 stays at x = 0, Pair2
    // stands at 5.
    EXPECT_EQ(stage.Object("/Pair2/Inner").Position().x, 5);
    // "~" means the root of the same copy, so Pair2 finds its own Inner and not that of Pair1.
    EXPECT_EQ(stage.Get<Probe>("/Pair2").other, &stage.Get<Probe>("/Pair2/Inner"));
    EXPECT_FALSE(stage.Get<Probe>("/Pair2/Inner").other);
    EXPECT_EQ(stage.Get<Probe>("/Own").number, 7);
    // The list runs depth first in scene order: Pair1, its Inner, Pair2, its Inner, then Own at
    // index 4.
    EXPECT_EQ(stage.Get<Probe>("/Pair1").all.at(4), &stage.Get<Probe>("/Own"));

    const Probe& inner = stage.Get<Probe>("/Own/Inner");
    // The argument's path counts from Own, where it was written. Seen from Inner, "../Pair2" would
    // lead to /Own/Pair2, which does not exist.
    EXPECT_EQ(inner.other, &stage.Get<Probe>("/Pair2"));
    // The override adds a handler and leaves the template's number at 2 until the first update
    // sets 9.
    EXPECT_EQ(inner.number, 2);
    stage.Step();
    EXPECT_EQ(inner.number, 9);
}

} // namespace
} // namespace Tests
