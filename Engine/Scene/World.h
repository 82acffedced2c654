#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

#include <functional>
#include <optional>

namespace Engine {

class TypeCatalog;

/// The objects that are in play: the one loaded scene, and what was kept from earlier ones.
class World : public Ambient<World> {
public:
    ~World();

    /// Replaces the scene, on a later frame, as `LoadSceneNow` does.
    Task<> LoadScene(std::string key);
    /// The same for an entry of the project's build list.
    Task<> LoadScene(int buildIndex);
    /// A scene whose data does not read leaves the old one in place. One whose objects throw while they are created
    /// or first switched on is taken down again, leaving only the kept objects (those it marked kept among them), and
    /// its first fault is thrown as a `DataError`; the others are logged. A kept object that throws meanwhile is only
    /// logged, as in play.
    void LoadSceneNow(std::string_view key);
    const std::string& SceneKey() const { return _sceneKey; }
    /// The scene's place in the build list, or -1.
    int SceneIndex() const;

    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The template's own pose becomes the local pose.
    SceneObject& Instantiate(const Template& objectTemplate, SceneObject* parent = nullptr);
    /// Instantiates, and gives the root's component of that type.
    template <class T>
    T& Instantiate(const Template& objectTemplate, SceneObject* parent = nullptr)
    {
        T* component = Instantiate(objectTemplate, parent).Get<T>();
        if (!component)
            ThrowMissingComponent(objectTemplate, typeid(T));
        return *component;
    }

    /// From now on only the components that pass are created and run. For tools that show a scene without playing it.
    void LimitTo(bool (*mayRun)(const Component&)) { _mayRun = mayRun; }

    const SceneObject::List& Roots() const { return _roots; }
    /// The object at a path such as "/Yard/ShedDoor", or null.
    SceneObject* Find(std::string_view path) const;

    /// Every component of that type in tree order, inactive ones included.
    template <class T>
    std::vector<Ref<T>> FindAll() const
    {
        std::vector<Ref<T>> found;
        for (const auto& root : _roots)
            root->CollectInChildren(found);
        return found;
    }

    /// Grows whenever an object is added, removed, moved in the tree or switched on or off.
    std::uint64_t TreeVersion() const { return _treeVersion; }

    // The steps of a frame, for the host.
    void RunStarts();
    void RunPhysicsStep() { Run(_stepping, Component::PhysicsStep, &Component::OnPhysicsStep); }
    void RunUpdates() { Run(_updating, Component::Update, &Component::OnUpdate); }
    void RunAfterUpdates() { Run(_afterUpdating, Component::AfterUpdates, &Component::OnAfterUpdates); }
    void DrawDebug();
    void ReportPause(bool paused);
    void FreeDestroyed() { _destroyed.clear(); }
    /// Destroys everything, kept objects included.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    using Components = std::vector<Ref<Component>>;

    [[noreturn]] static void ThrowMissingComponent(const Template& objectTemplate, const std::type_info& type);
    SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void BringToLife(const std::vector<SceneObject*>& trees);
    /// Brings the scene's trees, built from the file, to life, and gives what went wrong in them, first fault first.
    std::vector<std::string> BringSceneToLife(const std::vector<SceneObject*>& trees, const std::string& file);
    /// The file that the object's tree is being built from, or null if it is not part of the scene coming to life.
    const std::string* FileBuilding(const SceneObject& object) const;
    /// Runs a callback of the component. A fault is logged, or kept if the component is part of the scene coming to
    /// life.
    void Guard(const Component& component, const std::function<void()>& callback);
    /// Destroys what is not kept, and forgets the scene's key.
    void TakeDownScene();
    void DestroyRoots(bool keptOnesToo);
    void Enlist(Component& component);
    void Run(Components& components, Component::Hook hook, void (Component::*callback)());
    void Bury(std::unique_ptr<SceneObject> object) { _destroyed.push_back(std::move(object)); }

    SceneObject::List _roots;
    SceneObject::List _destroyed;
    bool (*_mayRun)(const Component&) = nullptr;
    std::string _sceneKey;
    /// What a scene coming to life is made of, and what went wrong in it.
    struct SceneBuild {
        /// The root of a tree, and the file it is built from.
        using Tree = std::pair<const SceneObject*, std::string>;
        std::vector<Tree> trees;
        std::vector<std::string> faults;
    };
    /// Set while a scene is brought to life.
    std::optional<SceneBuild> _build;
    std::uint64_t _treeVersion = 0;
    Components _starting;
    Components _stepping;
    Components _updating;
    Components _afterUpdating;
};

void RegisterSceneTypes(TypeCatalog& catalog);

} // namespace Engine
