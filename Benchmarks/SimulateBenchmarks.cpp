#include "Benchmarks/DayScene.h"
#include "CodeBase/Inventory/IInventoryObjectFactory.h"
#include "CodeBase/Inventory/InventoryComponent.h"
#include "CodeBase/NpcBehaviour/States/PursuitState.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/World.h"
#include "Tests/Support/Allocations.h"
#include "Tests/Support/Watchers.h"

#include <cctype>
#include <numbers>

namespace {

using namespace Engine;
using namespace Tests;

constexpr char Innkeeper[] = "/Watchers/Innkeeper";
/// He starts over before he is close enough to catch.
constexpr float ClosestApproach = 2.5f;
/// The crowded scene has this many of each resting object.
constexpr int CrowdSize = 10;

/// The Innkeeper runs after the player along the yard's path, from the garden fence towards the cart gate, again and
/// again. Each round is set up while the clock is stopped.
class Chase {
public:
    explicit Chase(Game& game) : _game(game), _innkeeper(game.Object(Innkeeper)) {}

    /// He is running after the player and has not reached him yet.
    bool IsGoingOn() const
    {
        return MindOf(_innkeeper).IsIn<CodeBase::NpcBehaviour::States::PursuitState>() &&
               glm::distance(_innkeeper.Position(), _game.player.Position()) > ClosestApproach &&
               _game.player.Position().x < PathEnd;
    }

    void StartOver()
    {
        _game.player.SetWalking(false);
        _game.player.PlaceAt(PlayerStart, East);
        _innkeeper.SetPose(InnkeeperStart, Facing(PlayerStart - InnkeeperStart));
        MindOf(_innkeeper).Reset();
        if (!_game.RunUntil([this] { return IsGoingOn(); }, 2))
            throw std::runtime_error("the Innkeeper does not give chase");
        _game.player.SetWalking(true);
        ++_rounds;
    }

    int Rounds() const { return _rounds; }

private:
    static constexpr Vec3 PlayerStart{-6, 0, -8};
    static constexpr Vec3 InnkeeperStart{-14, 0, -8};
    static constexpr float East = 90;
    static constexpr float PathEnd = 17;

    Game& _game;
    SceneObject& _innkeeper;
    int _rounds = 0;
};

/// Furniture that stands loose in the rooms and the yard.
constexpr std::string_view LooseProps[] = {"Barrel", "Bench", "Bucket", "Candle",  "Chair",       "Crate",
                                           "Jug",    "Sack",  "Stool",  "Tankard", "Wheelbarrow", "PottedPlant"};

/// A repeat names its copies "Chair1", "Chair2" and so on; otherwise an object has its template's name.
std::string_view TemplateName(std::string_view name)
{
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.remove_suffix(1);
    return name;
}

bool IsLooseProp(std::string_view name)
{
    return std::ranges::find(LooseProps, TemplateName(name)) != std::end(LooseProps);
}

void CollectLooseProps(SceneObject& object, std::vector<SceneObject*>& found)
{
    if (IsLooseProp(object.Name())) {
        found.push_back(&object);
        return;
    }
    for (const auto& child : object.Children())
        CollectLooseProps(*child, found);
}

/// Every loose prop and every item that lies about, CrowdSize times over. The props' copies stand where they do; the
/// items' copies are dropped in a ring around them and come to rest.
void AddCrowd(Game& game, benchmark::State& state)
{
    std::vector<SceneObject*> props;
    for (const auto& root : World::Current().Roots())
        CollectLooseProps(*root, props);
    for (SceneObject* prop : props) {
        const auto shape = AssetLibrary::Current().Load<Template>("Props/" + std::string(TemplateName(prop->Name())));
        for (int copy = 1; copy < CrowdSize; ++copy) {
            SceneObject& twin = World::Current().Instantiate(*shape, prop->Parent());
            twin.SetLocalPosition(prop->LocalPosition());
            twin.SetLocalRotation(prop->LocalRotation());
            twin.SetLocalScale(prop->LocalScale());
        }
    }

    auto& factory = game.Service<CodeBase::Inventory::IInventoryObjectFactory>();
    std::vector<std::pair<Vec3, Task<Ref<CodeBase::Inventory::InventoryComponent>>>> copies;
    for (const auto& item : World::Current().FindAll<CodeBase::Inventory::InventoryComponent>()) {
        if (!item->Object().IsActiveInHierarchy())
            continue;
        for (int copy = 1; copy < CrowdSize; ++copy) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(copy) / (CrowdSize - 1);
            const Vec3 place = item->Object().Position() + Vec3(0.3f * std::cos(angle), 0.1f, 0.3f * std::sin(angle));
            copies.emplace_back(place, factory.CreateInventoryObject(item->ConfigID()));
        }
    }
    if (!game.RunUntil([&] { return std::ranges::all_of(copies, [](auto& copy) { return copy.second.IsDone(); }); }))
        throw std::runtime_error("the copies are never made");
    for (auto& [place, task] : copies)
        task.await_resume()->Drop(place);
    game.RunFor(3);
    const auto isFalling = [](const Ref<RigidBody>& body) { return !body->IsKinematic() && body->IsFalling(); };
    if (std::ranges::any_of(World::Current().FindAll<RigidBody>(), isFalling))
        throw std::runtime_error("a copy does not come to rest");
    state.counters["props"] = static_cast<double>(props.size());
    state.counters["items"] = static_cast<double>(copies.size() / (CrowdSize - 1));
}

void Simulate(benchmark::State& state, bool isCrowded)
{
    Game game = Game::InScene("Scenes/Day");
    Benchmarks::LeaveTheFirstChore(game);
    if (isCrowded)
        AddCrowd(game, state);
    Chase chase(game);
    chase.StartOver();

    std::size_t allocations = 0;
    for (auto _ : state) {
        if (!chase.IsGoingOn()) {
            state.PauseTiming();
            chase.StartOver();
            state.ResumeTiming();
        }
        const std::size_t before = AllocationCount();
        game.Step();
        allocations += AllocationCount() - before;
    }
    if (Benchmarks::SkipOnErrors(state, game))
        return;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["rounds"] = chase.Rounds();
}

} // namespace

BENCHMARK_CAPTURE(Simulate, Chase, false)->Name("Simulate/Chase")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Simulate, Crowded, true)->Name("Simulate/Crowded")->Unit(benchmark::kMillisecond);
