#pragma once

#include "Engine/Assets/DataObject.h"
#include "Engine/Core/Counted.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;

/// A named place in the world's tree, with a pose and components. Wherever the game speaks of a transform, it is
/// one of these.
class SceneObject final : public Owner, public Counted<SceneObject> {
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Such as "/Yard/ShedDoor".
    std::string Path() const;
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Scene loads leave this root object and all below it alone.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }
    /// Takes it out of the tree and ends it at once. Its memory is freed when the frame ends.
    void Destroy();

    SceneObject* Parent() const { return _parent; }
    const List& Children() const { return _children; }
    /// Null makes it a root.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    void SetSiblingIndex(std::size_t index);
    /// True for itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Follows a path such as "Hips/Chest" or "../Lamp"; null if it leads nowhere.
    SceneObject* Find(std::string_view path);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// The first component of that type or interface, or null.
    template <class T>
    T* Get() const;
    /// Here or in the nearest ancestor.
    template <class T>
    T* GetInParents() const;
    /// Here or below, depth first, inactive objects included.
    template <class T>
    T* GetInChildren() const;
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found) const;
    /// Adds a component with its default values. It is created and enabled at once.
    template <class T>
    T& Add();
    /// The same for a component made elsewhere, such as by the type catalog.
    Component& Add(std::unique_ptr<Component> component);

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The scale in the world, as far as three numbers can tell it.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Takes the other's position and rotation in the world.
    void SetPose(const SceneObject& other) { SetPose(other.Position(), other.Rotation()); }
    void LookAt(Vec3 point) { SetRotation(Facing(point - Position())); }

    const Mat4& WorldMatrix() const
    {
        if (_poseIsStale)
            UpdateWorldPose();
        return _worldMatrix;
    }

    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class SceneBuilder;
    friend class World;

    /// Lets the templates below cast a component without knowing its class.
    static DataObject& DataOf(Component& component);
    Component& Attach(std::unique_ptr<Component> component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MarkInWorld();
    void UpdateActivity();
    void MarkActivity(std::vector<Ref<Component>>& changed);
    void EndTree();
    void MarkMoved();
    void UpdateWorldPose() const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _inWorld = false;
    bool _keptAcrossScenes = false;
    mutable bool _poseIsStale = true;

    Vec3 _localPosition{};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = NoRotation;

    SceneObject* _parent = nullptr;
    List _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* SceneObject::Get() const
{
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(&DataOf(*component)))
            return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetInParents() const
{
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
}

template <class T>
T* SceneObject::GetInChildren() const
{
    T* found = Get<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child)
        found = (*child)->template GetInChildren<T>();
    return found;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<Ref<T>>& found) const
{
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(&DataOf(*component)))
            found.emplace_back(match);
    }
    for (const auto& child : _children)
        child->CollectInChildren(found);
}

template <class T>
T& SceneObject::Add()
{
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    return added;
}

} // namespace Engine
