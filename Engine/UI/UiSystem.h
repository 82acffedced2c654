#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ambient.h"
#include "Engine/Input/MenuActions.h"
#include "Engine/UI/FocusNavigator.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/ScreenStack.h"

#include <optional>

namespace Engine {

class AudioClip;
class AudioSource;
class TypeCatalog;

/// The panels on the screen, and the way of pointers and keys to their widgets.
class UiSystem : public Ambient<UiSystem>, public Owner {
public:
    UiSystem();

    /// The player has pressed Cancel while the pointer is free.
    Event<> OnCancel;
    /// The same while an ad card is up: the press is the card's alone, and what lies under it hears nothing.
    Event<> OnCardCancel;

    /// Raises this frame's pointer events, then moves the focus.
    void Update();

    ScreenStack& Screens() { return _screens; }
    const Widget* Hovered() const { return _hovered.Get(); }
    const Widget* Focused() const { return _navigator.Focused(); }
    /// Gives the widget the focus, if keys are steering or as soon as they do.
    void Prefer(Widget& widget) { _navigator.Prefer(widget); }
    /// Plays to its end, even if the widget that asked goes away.
    void PlaySound(const AssetPtr<AudioClip>& sound);

private:
    void RoutePointers();
    void FollowMouse();

    ScreenStack _screens;
    MenuActions _actions;
    PointerRouter _pointers{_screens};
    FocusNavigator _navigator{_screens};
    /// Nothing while fingers are used, which do not hover.
    std::optional<Vec2> _mouse;
    Ref<Widget> _hovered;
    std::optional<std::uint64_t> _hoveredInTree;
    Ref<AudioSource> _speaker;
};

void RegisterUiTypes(TypeCatalog& catalog);

} // namespace Engine
