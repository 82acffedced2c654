/*
 * Starts hidden and turns a click on the close button into `OnClose`; closing only raises the
 * event, so hiding the panel is left to whoever listens.
 */
#include "CodeBase/SharedUI/InspectionView.h"

#include "Engine/UI/Button.h"

namespace CodeBase::SharedUI {

void InspectionView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("rawImage", rawImage)
        .Required("closeBtn", closeBtn)
        .Callable("ShowRawImage", this, &InspectionView::ShowRawImage)
        .Callable("Close", this, &InspectionView::Close);
}

void InspectionView::OnCreate()
{
    closeBtn->OnClick.Subscribe(this, &InspectionView::Close);
    Hide();
}

} // namespace CodeBase::SharedUI
