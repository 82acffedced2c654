#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A scene component that tells which objects the names in a data asset stand for.
class IExposedPropertyTable {
public:
    virtual ~IExposedPropertyTable() = default;

    virtual void SetReferenceValue(const std::string& name, Ref<SceneObject> object) = 0;
    /// Nothing if the table lacks the name.
    virtual std::optional<Ref<SceneObject>> GetReferenceValue(const std::string& name) const = 0;
    virtual void ClearReferenceValue(const std::string& name) = 0;
};

/// How a data asset, which is shared between scenes, points at a scene's component. In data it is just the name.
template <class T>
struct ExposedReference {
    std::string exposedName;

    /// The first fitting component of the named object; null if there is none.
    T* Resolve(const IExposedPropertyTable& table) const
    {
        const Ref<SceneObject> object = table.GetReferenceValue(exposedName).value_or(nullptr);
        return object ? object->Get<T>() : nullptr;
    }
};

template <class T>
FieldKind KindOf(std::type_identity<ExposedReference<T>>)
{
    return FieldKind::Fitting<T>("name of an object that the director binds, with {}");
}

template <class T>
void ReadField(const DataNode& node, ExposedReference<T>& reference)
{
    reference.exposedName = node.AsString();
}

} // namespace Engine
