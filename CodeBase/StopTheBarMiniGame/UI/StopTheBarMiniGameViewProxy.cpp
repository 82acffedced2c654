/*
 * Loads the panel hidden and shows it when a level is constructed. `Load` must have finished
 * first, since `Construct` uses the `_view` that it assigns.
 */
#include "CodeBase/StopTheBarMiniGame/UI/StopTheBarMiniGameViewProxy.h"

#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::StopTheBarMiniGame::UI {

namespace AssetKeys = Utility::RuntimeConstants::AssetKeys;

Engine::Task<> StopTheBarMiniGameViewProxy::Load()
{
    _view = co_await SharedUI::LoadHiddenPanel<StopTheBarMiniGameView>(AssetKeys::UI::StopTheBarMiniGameView);
}

void StopTheBarMiniGameViewProxy::Construct(float zonePos, float zoneSize)
{
    // Placed before it is shown, so that the panel does not appear with the last level's zone.
    _view->Construct(zonePos, zoneSize);
    _view->Show();
}

} // namespace CodeBase::StopTheBarMiniGame::UI
