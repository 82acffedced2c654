#pragma once

#include "Engine/Assets/Shape.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/IShapeSource.h"

namespace Engine {

/// Calls `visit(part, copy)` for every copy of every solid part of the object's renderer.
template <class Visit>
void ForEachSolidPart(const SceneObject& object, const Visit& visit)
{
    const IShapeSource* source = object.Get<IShapeSource>();
    for (std::size_t index = 0; source && index < source->PartCount(); ++index) {
        const ShapePart& part = source->Part(index);
        for (int copy = 0; part.solid && copy < part.repeat.count; ++copy)
            visit(part, copy);
    }
}

/// One copy of the part in its object's space, with a picture fitted to each face.
inline MeshData MeshOf(const ShapePart& part, int copy)
{
    MeshData mesh = BuildShape(part);
    const Vec3 position = part.Position(copy);
    const Quat rotation = part.Rotation(copy);
    for (MeshVertex& vertex : mesh.vertices)
        vertex.position = position + rotation * vertex.position;
    return mesh;
}

inline void RequireShapes(Fields& fields, const Component& collider)
{
    fields.Rule("parts", "need a Renderer on the same object",
                [&] { return collider.Object().Get<IShapeSource>() != nullptr; });
}

} // namespace Engine
