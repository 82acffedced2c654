/*
 * Forwards each bar operation to the panel held in `_view`, so that a game can work with the
 * interface without knowing the view's type. Nothing here assigns `_view`: the derived class must
 * do so in `Load`, before any other call.
 */
#pragma once

#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace CodeBase::StopTheBarMiniGame::UI {

/// Passes an `IBarViewProxy`'s operations on to the loaded `BarView`.
template <class Interface, class View>
class BarViewProxy : public Engine::Owner, public Interface, public ResourceManagement::ILoadUnit {
public:
    Engine::Event<>& OnExit() override { return _view->OnExit; }
    Engine::Event<bool>& OnPlayerStoppedBar() override { return _view->OnPlayerStoppedBar; }
    void Hide() override { _view->Hide(); }
    void SetBarValue(float value) override { _view->SetBarValue(value); }

protected:
    Engine::Ref<View> _view;
};

} // namespace CodeBase::StopTheBarMiniGame::UI
