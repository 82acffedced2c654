/*
 * Keeps the tree of objects in order: who owns whom, which objects are active, and how an object
 * moves or ends. A parent's _children, or the world's _roots, own the objects, and a move takes
 * the pointer out with Detach and puts it into another list. Activity depends on the object, its
 * ancestors and its presence in the world; it is marked down the tree before components are told.
 * Changes to the tree raise the world's _treeVersion.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const
{
    return (_parent ? _parent->Path() : std::string()) + '/' + _name;
}

// Children keep their own layer.
void SceneObject::SetLayer(int layer)
{
    _layer = layer;
    for (const auto& component : _components) {
        if (component->IsRunning())
            component->OnLayerChanged();
    }
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_active, active) != active)
        UpdateActivity();
}

// The order matters. Clearing _inWorld first makes a second call from a callback return at once,
// and makes UpdateActivity switch the whole tree off. Components are then dismantled while the
// object still has its place in the tree, and the references end before the world takes over the
// memory.
void SceneObject::Destroy()
{
    if (!_inWorld)
        return;
    _inWorld = false;
    UpdateActivity();

    // Collected beforehand, inactive ones included, because dismantling one component may change
    // the tree or end another; hence the test in the loop.
    std::vector<Ref<Component>> components;
    CollectInChildren(components);
    for (const Ref<Component>& component : components) {
        if (component)
            component->Dismantle();
    }
    EndTree();
    World::Current().Bury(Detach());
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose)
{
    if (parent == _parent)
        return;
    // What was destroyed stays in memory until the frame ends, but has no place in the tree to give or take.
    if (!IsAlive() || (parent && !parent->IsAlive()))
        throw std::logic_error(Path() + " cannot be moved: it or its new parent was destroyed");
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot become a child of itself");

    // Taken before the move, since the world pose depends on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    auto self = Detach();
    // Set before Siblings() is called, which picks the list by _parent.
    _parent = parent;
    Siblings().push_back(std::move(self));
    MarkMoved();
    if (keepWorldPose) {
        SetPose(position, rotation);
        // A world scale of 2 under a parent of scale 4 becomes 0.5. The lower bound avoids a
        // division by zero under a parent scaled to nothing.
        SetLocalScale(parent ? scale / glm::max(parent->WorldScale(), 1e-6f) : scale);
    }
    UpdateActivity();
}

// The index counts the siblings without this object: of four, three remain after Detach, so index
// 9 becomes 3 and puts it last.
void SceneObject::SetSiblingIndex(std::size_t index)
{
    if (!IsAlive())
        return;
    SceneObject* const parent = _parent;
    auto self = Detach();
    _parent = parent;
    List& siblings = Siblings();
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Takes one step and leaves the rest to the object it reaches: "../Lamp" becomes "Lamp" asked of
// the parent. Of several children with one name the first is followed, and ".." from a root gives
// null.
SceneObject* SceneObject::Find(std::string_view path)
{
    if (path.empty())
        return this;
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".")
        return Find(rest);
    if (step == "..")
        return _parent ? _parent->Find(rest) : nullptr;
    for (const auto& child : _children) {
        if (child->_name == step)
            return child->Find(rest);
    }
    return nullptr;
}

DataObject& SceneObject::DataOf(Component& component)
{
    return component;
}

Component& SceneObject::Add(std::unique_ptr<Component> component)
{
    return Attach(std::move(component));
}

// The owner is set before Create, so the component can already reach its object there. Outside the
// world it is merely stored.
Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    if (_inWorld) {
        added.Create();
        added.UpdateRunning();
    }
    return added;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    child->_parent = this;
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

SceneObject::List& SceneObject::Siblings() const
{
    return _parent ? _parent->_children : World::Current()._roots;
}

// Needs the object to be in the list that Siblings() returns. The result owns this object, so the
// caller has to keep it; dropping it would delete the object in the middle of its own method.
std::unique_ptr<SceneObject> SceneObject::Detach()
{
    List& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    ++World::Current()._treeVersion;
    return self;
}

void SceneObject::MarkInWorld()
{
    _inWorld = true;
    // Reads the parent's flag, so parents must be marked before their children.
    _activeInHierarchy = _active && (!_parent || _parent->_activeInHierarchy);
    for (const auto& child : _children)
        child->MarkInWorld();
}

void SceneObject::UpdateActivity()
{
    // Flags first and callbacks after, so that every callback sees the finished change and may make another.
    std::vector<Ref<Component>> changed;
    MarkActivity(changed);
    for (const Ref<Component>& component : changed) {
        if (component)
            component->UpdateRunning();
    }
}

// Stops where the flag stays the same, as nothing below can change then: when a parent is switched
// off, a child that was already off is skipped with its whole subtree. Routines stop here, before
// any of the collected components is told.
void SceneObject::MarkActivity(std::vector<Ref<Component>>& changed)
{
    const bool active = _inWorld && _active && (!_parent || _parent->_activeInHierarchy);
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    ++World::Current()._treeVersion;
    for (const auto& component : _components) {
        if (!active)
            component->StopRoutines();
        changed.emplace_back(component.get());
    }
    for (const auto& child : _children)
        child->MarkActivity(changed);
}

// Ends the object first, then its components, then the children. With _inWorld cleared, a later
// Destroy on any of them does nothing.
void SceneObject::EndTree()
{
    _inWorld = false;
    EndLife();
    for (const auto& component : _components)
        component->EndLife();
    for (const auto& child : _children)
        child->EndTree();
}

} // namespace Engine
