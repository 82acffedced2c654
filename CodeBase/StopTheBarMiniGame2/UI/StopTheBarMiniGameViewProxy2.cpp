/*
 * Loads the panel with several zones hidden into `_view`, which must be done before any other call
 * on the proxy.
 */
#include "CodeBase/StopTheBarMiniGame2/UI/StopTheBarMiniGameViewProxy2.h"

#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::StopTheBarMiniGame2::UI {

namespace AssetKeys = Utility::RuntimeConstants::AssetKeys;

Engine::Task<> StopTheBarMiniGameViewProxy2::Load()
{
    _view = co_await SharedUI::LoadHiddenPanel<StopTheBarMiniGameView2>(AssetKeys::UI::StopTheBarMiniGameView2);
}

void StopTheBarMiniGameViewProxy2::Construct()
{
    // The zones are restored before the panel shows, so that it does not appear with the last
    // round's gaps.
    _view->Construct();
    _view->Show();
}

} // namespace CodeBase::StopTheBarMiniGame2::UI
