/*
 * Forwards the wire panel's events and its showing and hiding to the loaded view. Each of these
 * dereferences `_view` unchecked, so Load must complete first, even before anyone subscribes.
 */
#pragma once

#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "CodeBase/WireDrawing/IWireDrawingViewProxy.h"
#include "CodeBase/WireDrawing/UI/WireDrawingView.h"

namespace CodeBase::WireDrawing {

/// Loads the wire puzzle's panel and fronts it.
class WireDrawingViewProxy : public Engine::Owner, public IWireDrawingViewProxy, public ResourceManagement::ILoadUnit {
public:
    Engine::Task<> Load() override;

    Engine::Event<>& OnExit() override { return _view->OnExit; }
    Engine::Event<>& OnReset() override { return _view->OnReset; }
    void Show() override { _view->Show(); }
    void Hide() override { _view->Hide(); }

private:
    // Empty until Load has finished.
    Engine::Ref<UI::WireDrawingView> _view;
};

} // namespace CodeBase::WireDrawing
