/*
 * Awaits the hidden panel and keeps it in `_view`, on which the proxy's other methods depend.
 */
#include "CodeBase/WireDrawing/WireDrawingViewProxy.h"

#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::WireDrawing {

namespace AssetKeys = Utility::RuntimeConstants::AssetKeys;

Engine::Task<> WireDrawingViewProxy::Load()
{
    _view = co_await SharedUI::LoadHiddenPanel<UI::WireDrawingView>(AssetKeys::UI::WireDrawingView);
}

} // namespace CodeBase::WireDrawing
