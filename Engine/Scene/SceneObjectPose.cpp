/*
 * Derives an object's world pose from its local position, rotation and scale, only when it is
 * asked for. A setter that changes a value calls MarkMoved, which marks the subtree stale and
 * tells the components that want to know. A later read calls UpdateWorldPose, which brings the
 * parent up to date first.
 */
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

void SceneObject::SetLocalPosition(Vec3 position)
{
    if (std::exchange(_localPosition, position) != position)
        MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        MarkMoved();
}

Quat SceneObject::Rotation() const
{
    if (_poseIsStale)
        UpdateWorldPose();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const
{
    const Mat4& matrix = WorldMatrix();
    // The lengths of the matrix's axis columns, so without a parent a scale of -2 reads as 2.
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    // Solves parent * local = rotation; the conjugate is the inverse of a unit quaternion.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPose(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const
{
    return glm::affineInverse(WorldMatrix()) * Vec4(worldPoint, 1);
}

void SceneObject::MarkMoved()
{
    // Below a stale pose every pose is stale, and whoever watches has been told.
    if (std::exchange(_poseIsStale, true))
        return;
    for (const auto& component : _components) {
        if (component->IsRunning() && component->Wants(Component::Moved))
            component->OnMoved();
    }
    for (const auto& child : _children)
        child->MarkMoved();
}

void SceneObject::UpdateWorldPose() const
{
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        // Reads the parent's field directly, so it relies on the WorldMatrix call before it having
        // refreshed the parent.
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    _poseIsStale = false;
}

} // namespace Engine
