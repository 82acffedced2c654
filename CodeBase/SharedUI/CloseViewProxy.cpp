/*
 * Loads the inspection view hidden and passes calls on to it; `Load` must have finished before the
 * other methods are used, because they dereference the stored view.
 */
#include "CodeBase/SharedUI/CloseViewProxy.h"

#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::SharedUI {

Engine::Task<> CloseViewProxy::Load()
{
    _inspectionView =
        co_await LoadHiddenPanel<InspectionView>(Utility::RuntimeConstants::AssetKeys::UI::InspectionView);
}

void CloseViewProxy::Show(bool needRawImage)
{
    _inspectionView->Show();
    _inspectionView->ShowRawImage(needRawImage);
}

} // namespace CodeBase::SharedUI
