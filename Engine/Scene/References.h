#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"

// Fields that point at scene objects and components, and the editor-reset steps that fill them.
namespace Engine {

/// The object that a path in data names: "Child", "../Sibling", ".", "~/FromThisFilesRoot" or "/FromTheScenesRoot".
SceneObject& ReadObject(const DataNode& node);
/// The first fitting component of the object that the path names; "Path:Type#label" names one of several.
DataObject& ReadComponent(const DataNode& node, const ExpectedType& expected);
/// The object in whose data the node stands.
SceneObject& HolderOf(const DataNode& node);
/// The roots of the scene that is being read.
const SceneObject::List& RootsAround(const DataNode& node);

template <class T>
void ReadField(const DataNode& node, Ref<T>& reference)
{
    if constexpr (std::is_same_v<T, SceneObject>)
        reference = &ReadObject(node);
    else
        reference = dynamic_cast<T*>(&ReadComponent(node, ExpectedType::Of<T>()));
}

template <class T>
FieldKind KindOf(std::type_identity<Ref<T>>)
{
    if constexpr (std::is_same_v<T, SceneObject>)
        return {"path to an object"};
    else
        return FieldKind::Fitting<T>("path to {}");
}

/// Editor reset: the component's own object.
inline constexpr struct {
    std::string_view leftOut = "the object itself";

    void operator()(const DataNode& owner, Ref<SceneObject>& member) const { member = &HolderOf(owner); }
} Self;

/// Editor reset: the first component of that type on the same object; for a list, a list of that one.
inline constexpr struct {
    std::string_view leftOut = "the one beside it";

    template <class T>
    void operator()(const DataNode& owner, Ref<T>& member) const
    {
        member = HolderOf(owner).template Get<T>();
    }

    template <class T>
    void operator()(const DataNode& owner, std::vector<Ref<T>>& member) const
    {
        if (T* found = HolderOf(owner).template Get<T>())
            member = {found};
    }
} Sibling;

/// Editor reset: the scene's components of that type in file order, inactive ones included; or the first of them.
inline constexpr struct {
    std::string_view leftOut = "the first in the scene; for a list, all of them in file order";

    template <class T>
    void operator()(const DataNode& owner, std::vector<Ref<T>>& member) const
    {
        for (const auto& root : RootsAround(owner))
            root->CollectInChildren(member);
    }

    template <class T>
    void operator()(const DataNode& owner, Ref<T>& member) const
    {
        for (const auto& root : RootsAround(owner)) {
            if (!member)
                member = root->template GetInChildren<T>();
        }
    }
} AllInScene;

} // namespace Engine
