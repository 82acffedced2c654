/*
 * Collects pickups in a small scene, then starts the game again on the same profile to see what
 * was remembered. Visit builds the stage, prepares the collectible system and records the totals
 * it reports, so a test has only to collect and compare. The two runs share nothing but the
 * profile folder. A last test feeds scene fragments to the scene check and compares the faults it
 * names.
 */
#include "CodeBase/Collectibles/CollectibleComponent.h"
#include "CodeBase/Collectibles/CollectibleSystem.h"
#include "CodeBase/ResourceManagement/Loading/ScopeStart.h"
#include "CodeBase/Utility/Registration/Registrar.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Injection/Scope.h"
#include "Engine/Platform/Preferences.h"
#include "Tests/Support/BareScenes.h"
#include "Tests/Support/SceneText.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace CodeBase;
using namespace CodeBase::Collectibles;

// Leaves the registrations to the Registrar on its own object, which in the scene below is the
// CollectibleSceneRegistrar. Without that component there, Get would have nothing to register
// from.
class PickupScope : public Engine::Scope {
    void Configure(Engine::ContainerBuilder& builder) override
    {
        Object().Get<Utility::Registrar>()->Register(builder);
    }
};

/// Plays one run of a scene whose pickups have the ids 3, 3, 5 and one that the repository lacks.
struct Visit : Engine::Owner {
    // The type has to be added to the catalog through extraTypes, because the scene text names
    // PickupScope as a component.
    explicit Visit(const TemporaryFolder& profile)
        : stage(Setup{.files = {{"Scenes/MainMenu.json", R"({"type": "Scene", "objects": [
              {"components": {"PickupScope": {"parent": "BootstrapScope"}, "CollectibleSceneRegistrar": {}}},
              {"name": "Shoe", "repeat": {"count": 2}, "components": {"CollectibleComponent": {"itemID": 3}}},
              {"name": "Thimble", "components": {"CollectibleComponent": {"itemID": 5}}},
              {"name": "Stray", "components": {"CollectibleComponent": {"itemID": 99}}}]})"}},
                      .profile = &profile,
                      .extraTypes = [](Engine::TypeCatalog& catalog) { catalog.AddAs<PickupScope>("PickupScope"); }})
    {
        EXPECT_TRUE(RunUntilScene(stage, "Scenes/MainMenu"));
        auto& system = stage.Service<CollectibleSystem>();
        // The system is loaded and constructed by hand once the scene is up. The subscription
        // follows half a second later, so counts holds what is collected afterwards and nothing
        // from restoring a save.
        ResourceManagement::LoadAndConstruct(stage.Service<ResourceManagement::ILoadingService>(), {&system},
                                             {&system});
        stage.RunFor(0.5f);
        system.OnItemCollected.Subscribe(this, [this](int total, int found) { counts.push_back({total, found}); });
    }

    Stage stage;
    std::vector<std::pair<int, int>> counts;
};

TEST(Collectibles, EachIdIsCountedOnceAndStaysCollectedInTheNextRun)
{
    // Declared outside the inner block so that it outlives the first run, whose stage is gone
    // before the second one opens the same folder.
    const TemporaryFolder profile;
    {
        Visit first(profile);
        // The two shoes share the id 3 and the stray has 99, which the repository lacks. Three
        // pickups therefore give two reports, and the number found stays at 1 in both, although
        // the saved list holds 3 and 99.
        for (const char* pickup : {"/Shoe2", "/Stray", "/Shoe1"}) {
            first.stage.Get<CollectibleComponent>(pickup).Collect();
            EXPECT_FALSE(first.stage.Object(pickup).IsActive());
        }
        first.stage.RunFor(0.5f);
        EXPECT_THAT(first.counts, testing::ElementsAre(std::pair(6, 1), std::pair(6, 1)));
        EXPECT_EQ(Engine::Preferences::Current().Get("CollectibleData"),
                  R"({"collectedItems":[3,99],"Key":"CollectibleData"})");
    }
    Visit second(profile);
    // Shoe1 and Shoe2 must both be inactive, since what is saved is their common id and not the
    // single object.
    EXPECT_FALSE(second.stage.Object("/Shoe1").IsActive() || second.stage.Object("/Shoe2").IsActive());
    second.stage.Get<CollectibleComponent>("/Thimble").Collect();
    // The id 3 from the first run and the thimble's 5 make 2 found; the saved 99 again adds
    // nothing.
    EXPECT_THAT(second.counts, testing::ElementsAre(std::pair(6, 2)));

    const auto& system = second.stage.Service<ICollectibleSystem>();
    EXPECT_EQ(system.GetItem(5).Name(), "thimbleName");
    EXPECT_THROW(system.GetItem(99), std::out_of_range);
}

TEST(Collectibles, TheCheckRefusesAPickupThatNoTileCounts)
{
    // Each fragment ends in a comma, as FaultsOfScene takes it as the beginning of a longer list.
    // In the last case the Coin gets its id 1 from its template, and the Cork collides with it by
    // naming the same number.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "Cork", "template": "Collectibles/Collectible", "arguments": {"parts": []}},)",
         "/Cork: CollectibleComponent.itemID: required, but missing"},
        {R"({"name": "Cork", "components": {"CollectibleComponent": {"itemID": 99}}},)",
         "/Cork: CollectibleComponent.itemID: no item of the repository has the id 99"},
        {R"({"name": "Coin", "template": "Collectibles/Coin"},
            {"name": "Cork", "template": "Collectibles/Collectible", "arguments": {"id": 1, "parts": []}},)",
         R"(Checked.json: /Cork: arguments.id: 1 is the id of "/Coin" too)"},
    };
    for (const auto& [objects, fault] : cases)
        EXPECT_THAT(FaultsOfScene(objects), testing::HasSubstr(fault)) << objects;
    // The level's own set of collectibles must pass without a fault, which guards against a check
    // that is too strict.
    EXPECT_EQ(FaultsOfScene(R"({"template": "Level/Collectibles"},)"), "");
}

} // namespace

} // namespace Tests
