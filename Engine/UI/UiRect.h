#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Anchor.h"

#include <optional>

namespace Engine {

/// An object's rectangle in a panel, hung between two anchors in its parent's. Measures are UI units.
class UiRect : public Component {
public:
    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vec2 value) { position = value; }
    /// What is added to the space between the anchors: the size itself where they meet in a point.
    Vec2 SizeDelta() const { return size; }
    void SetSizeDelta(Vec2 value) { size = value; }
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Sets the anchors and the pivot.
    void AnchorAt(Anchor anchor);
    Vec2 Pivot() const { return pivot; }

    /// As laid out now, shown or not.
    Vec2 Size() const;
    /// In pixels.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 point) const;
    /// From pixels to UI units around the pivot.
    Vec2 ScreenToLocal(Vec2 point) const;

    /// The size it would take by itself in that area of its parent.
    Vec2 SizeIn(const Rect& parent) const;
    /// The size that its content asks for when it is offered `offered`.
    Vec2 Fitted(Vec2 offered) const;
    Rect PlaceIn(const Rect& parent) const { return _slot ? *_slot : AnchoredIn(parent); }
    /// For the parent's layout, whose choice holds over the anchors.
    void SetSlot(const Rect& slot) { _slot = slot; }

private:
    void Describe(Fields& fields) override;
    Rect SpaceIn(const Rect& parent) const;
    Rect AnchoredIn(const Rect& parent) const;

    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 position{};
    Vec2 size{};
    Vec4 margins{};
    std::optional<Rect> _slot;
};

} // namespace Engine
