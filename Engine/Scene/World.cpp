/*
 * Loads and takes down scenes, places objects in the tree and calls their components through the
 * frame. New trees pass through Place and then BringToLife. Enlist keeps a component in _starting
 * until RunStarts has started it, then enters it in the lists of the hooks it wants, which Run
 * walks. While a scene comes to life, _build gathers the faults of its trees, and LoadSceneNow
 * takes the scene down again if there are some. Callbacks may destroy components, so the lists
 * hold Refs that are checked before each call.
 */
#include "Engine/Scene/World.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Project.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/SceneBuilder.h"
#include "Engine/Scene/StartEvent.h"

#include <algorithm>

namespace Engine {

World::~World()
{
    // Members are destroyed in reverse order, so without this the component lists and _destroyed
    // would be gone before the objects in _roots.
    Clear();
}

Task<> World::LoadScene(std::string key)
{
    // The key is a parameter by value, so the coroutine has its own copy while it waits.
    co_await NextFrame();
    LoadSceneNow(key);
}

Task<> World::LoadScene(int buildIndex)
{
    const auto& scenes = AssetLibrary::Current().Settings().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes))
        throw DataError(fmt::format("the build list has no scene {}", buildIndex));
    co_await LoadScene(scenes[buildIndex]);
}

void World::LoadSceneNow(std::string_view key)
{
    // Loading and building must stay ahead of DestroyRoots: if either throws, nothing has been
    // taken down yet.
    const auto scene = AssetLibrary::Current().Load<Scene>(key);
    SceneObject::List roots = SceneBuilder().Build(*scene);

    DestroyRoots(false);
    // Set before any component comes to life, so that a callback asking for SceneKey gets the new
    // scene.
    _sceneKey = scene->Key();
    Log::Information("Entering the scene {}", _sceneKey);

    std::vector<SceneObject*> trees;
    for (auto& root : roots)
        trees.push_back(&Place(std::move(root), nullptr));
    std::vector<std::string> faults;
    try {
        faults = BringSceneToLife(trees, scene->File());
    } catch (...) {
        // For what was thrown rather than gathered as a fault: the half-started scene must go here
        // too.
        TakeDownScene();
        throw;
    }
    if (faults.empty())
        return;

    // Without what failed, the rest would play on broken: a scope that is not built has no entry point to start.
    for (auto fault = faults.begin() + 1; fault != faults.end(); ++fault)
        Log::Error("{}", *fault);
    TakeDownScene();
    throw DataError(faults.front());
}

int World::SceneIndex() const
{
    const auto& scenes = AssetLibrary::Current().Settings().scenes;
    // A key that is listed twice gives its first place.
    const auto found = std::ranges::find(scenes, _sceneKey);
    return found != scenes.end() ? static_cast<int>(found - scenes.begin()) : -1;
}

SceneObject& World::Create(std::string name, SceneObject* parent)
{
    return Place(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject& World::Instantiate(const Template& objectTemplate, SceneObject* parent)
{
    SceneObject& object = Place(SceneBuilder().Build(objectTemplate, _roots), parent);
    // What the new scene makes as it starts belongs to it; what a kept object makes below itself does not.
    if (_build && (!parent || FileBuilding(*parent)))
        _build->trees.emplace_back(&object, objectTemplate.File());
    // Must follow the entry in _build, where Guard looks up the file of a component that throws.
    BringToLife({&object});
    return object;
}

SceneObject* World::Find(std::string_view path) const
{
    if (path.starts_with('/'))
        path.remove_prefix(1);
    const std::string_view name = path.substr(0, path.find('/'));
    const auto root = std::ranges::find(_roots, name, &SceneObject::Name);
    // For "/Yard/ShedDoor" the name is "Yard" and the root is asked for "ShedDoor". For "/Yard"
    // the offset would be 5 in a path of 4 characters, where substr throws, so min holds it at 4
    // and the rest is empty. Of several roots with one name only the first is searched.
    return root != _roots.end() ? (*root)->Find(path.substr(std::min(name.size() + 1, path.size()))) : nullptr;
}

void World::RunStarts()
{
    // What a start callback switches on starts in this same pass.
    for (std::size_t index = 0; index < _starting.size(); ++index) {
        Component* component = _starting[index].Get();
        // The exchange comes last, so a component that is not running leaves the list unstarted
        // and can be enlisted again. One that is listed twice starts once.
        if (!component || !component->_running || std::exchange(component->_started, true))
            continue;
        // With _started now set, this enters the component in the hook lists, before OnStart has a
        // chance to throw.
        Enlist(*component);
        Guarded([component] { component->OnStart(); });
    }
    _starting.clear();
}

void World::DrawDebug()
{
    // FindAll gives a separate list, so callbacks may change the tree while it is walked.
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component && component->_running)
            Guarded([&component] { component->OnDrawDebug(); });
    }
}

void World::ReportPause(bool paused)
{
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component && component->_running)
            Guarded([&component, paused] { component->OnApplicationPause(paused); });
    }
}

void World::Clear()
{
    DestroyRoots(true);
    FreeDestroyed();
}

void World::ThrowMissingComponent(const Template& objectTemplate, const std::type_info& type)
{
    throw DataError(fmt::format("{}: the root object has no {}", objectTemplate.File(), TypeName(type)));
}

SceneObject& World::Place(std::unique_ptr<SceneObject> object, SceneObject* parent)
{
    // Checked before ownership passes on: on a throw the tree is unchanged and the unique_ptr
    // frees the object.
    if (parent && !parent->IsAlive())
        throw std::logic_error(
            fmt::format("{} cannot be added to {}, which was destroyed", object->Name(), parent->Name()));
    SceneObject& placed = parent ? parent->Adopt(std::move(object)) : *_roots.emplace_back(std::move(object));
    placed.MarkInWorld();
    ++_treeVersion;
    return placed;
}

void World::BringToLife(const std::vector<SceneObject*>& trees)
{
    Components components;
    for (const SceneObject* tree : trees)
        tree->CollectInChildren(components);
    if (_mayRun)
        std::erase_if(components, [this](const Ref<Component>& component) { return !_mayRun(*component); });

    // Two passes over all the trees together, so that no component is switched on while another in
    // the list still waits to be created. A Ref can become null on the way if a callback destroys
    // its component.
    for (const auto step : {&Component::Create, &Component::UpdateRunning}) {
        for (const Ref<Component>& component : components) {
            if (component)
                (*component.*step)();
        }
    }
}

std::vector<std::string> World::BringSceneToLife(const std::vector<SceneObject*>& trees, const std::string& file)
{
    // Being set is what makes Guard gather faults instead of logging them, so it must precede the
    // first callback and be reset on both ways out.
    _build.emplace();
    for (const SceneObject* tree : trees)
        _build->trees.emplace_back(tree, file);
    try {
        BringToLife(trees);
    } catch (...) {
        _build.reset();
        throw;
    }
    return std::exchange(_build, std::nullopt)->faults;
}

// Call this only while _build is set; it is used here without a check.
const std::string* World::FileBuilding(const SceneObject& object) const
{
    // The nearest tree first, so that a template made inside the scene is named rather than the scene.
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const auto tree = std::ranges::find(_build->trees, above, &SceneBuild::Tree::first);
        if (tree != _build->trees.end())
            return &tree->second;
    }
    return nullptr;
}

void World::Guard(const Component& component, const std::function<void()>& callback)
{
    const std::string* file = _build ? FileBuilding(component.Object()) : nullptr;
    if (!file) {
        Guarded(callback);
        return;
    }
    try {
        callback();
    } catch (const std::exception& error) {
        const std::string& label = component.Label();
        _build->faults.push_back(fmt::format("{}: {}: {}: {}", *file, component.Object().Path(),
                                             label.empty() ? TypeName(typeid(component)) : label, error.what()));
    }
}

void World::TakeDownScene()
{
    DestroyRoots(false);
    _sceneKey.clear();
}

void World::DestroyRoots(bool keptOnesToo)
{
    // The newest first: a scene's objects may still need the kept ones while they go.
    const auto doomed = [keptOnesToo](const auto& root) { return keptOnesToo || !root->_keptAcrossScenes; };
    // Searches afresh after each Destroy, since a change to _roots invalidates the iterators. The
    // loop ends only because Destroy takes the root out of _roots.
    for (auto root = std::find_if(_roots.rbegin(), _roots.rend(), doomed); root != _roots.rend();
         root = std::find_if(_roots.rbegin(), _roots.rend(), doomed))
        (*root)->Destroy();
}

void World::Enlist(Component& component)
{
    if (!component._started) {
        _starting.emplace_back(&component);
        return;
    }
    for (const auto& [hook, list] :
         {std::pair{Component::PhysicsStep, &_stepping}, std::pair{Component::Update, &_updating},
          std::pair{Component::AfterUpdates, &_afterUpdating}}) {
        // The bit in _listed says that the component is already in that list. Without it, one
        // switched off and on again between two runs would be entered twice and called twice.
        if (component.Wants(hook) && !(component._listed & hook)) {
            component._listed |= hook;
            list->emplace_back(&component);
        }
    }
}

void World::Run(Components& components, Component::Hook hook, void (Component::*callback)())
{
    // The count is fixed at the start, so a component enlisted by a callback waits for the next
    // run. The index stays valid even if the list reallocates.
    for (std::size_t index = 0, count = components.size(); index < count; ++index) {
        if (Component* component = components[index].Get(); component && component->_running)
            Guarded([component, callback] { (component->*callback)(); });
    }
    std::erase_if(components, [hook](const Ref<Component>& component) {
        if (component && component->_running && component->Wants(hook))
            return false;
        // Clearing the bit lets Enlist add the component again once it runs or wants the hook
        // again.
        if (component)
            component->_listed &= ~hook;
        return true;
    });
}

void RegisterSceneTypes(TypeCatalog& catalog)
{
    catalog.Add<Scene, Template, StartEvent>();
}

} // namespace Engine
