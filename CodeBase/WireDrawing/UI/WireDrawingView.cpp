/*
 * Turns clicks on the two buttons into the view's own events.
 */
#include "CodeBase/WireDrawing/UI/WireDrawingView.h"

#include "Engine/UI/Button.h"

namespace CodeBase::WireDrawing::UI {

void WireDrawingView::Describe(Engine::Fields& fields)
{
    // The base panel describes its own fields here; without this call they would be left out.
    UiPanel::Describe(fields);
    fields.Required("exitButton", exitButton).Required("resetButton", resetButton);
}

void WireDrawingView::OnCreate()
{
    exitButton->OnClick.Subscribe(this, [this] { OnExit(); });
    resetButton->OnClick.Subscribe(this, [this] { OnReset(); });
}

} // namespace CodeBase::WireDrawing::UI
