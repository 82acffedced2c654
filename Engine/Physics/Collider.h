#pragma once

#include "Engine/Physics/Solid.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

class RigidBody;
class SolidTree;

/// Gives its object a form that stops casts, characters and falling bodies, or as a trigger volume reports them.
/// It follows its object however that is moved, and costs nothing while it rests.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    bool HasTag(std::string_view tag) const { return Object().HasTag(tag); }
    /// The body that moves it, if any.
    RigidBody* Body() const { return _body.Get(); }

    /// The box around it in the world.
    Bounds Extent();
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point);

protected:
    /// The largest size that data may give, which keeps every distance exact to a millimetre.
    static constexpr float LargestSize = 2000;

    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    /// Call it after changing what `Hulls` gives.
    void Reshape();

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class Triggers;

    virtual std::vector<Hull> Hulls() const = 0;
    void OnMoved() override;
    void OnLayerChanged() override;
    void OnDrawDebug() override;

    /// Builds the solids and brings them to where the object is.
    void Place();
    void DropCarried();

    bool isTrigger = false;
    LayerMask notices = LayerMask::Everything();

    std::vector<Solid> _solids;
    Bounds _extent;
    Ref<RigidBody> _body;
    std::vector<Ref<RigidBody>> _carried;
    SolidTree* _tree = nullptr;
    bool _isBuilt = false;
    bool _awaitsPlacing = false;
    bool _changedSinceStep = false;
};

} // namespace Engine
