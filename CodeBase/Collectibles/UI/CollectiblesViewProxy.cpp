/*
 * Loads the screen as a hidden panel, then hands it the items and a test for which are found.
 */
#include "CodeBase/Collectibles/UI/CollectiblesViewProxy.h"

#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Collectibles::UI {

namespace AssetKeys = Utility::RuntimeConstants::AssetKeys;

Engine::Task<> CollectiblesViewProxy::Load()
{
    _collectiblesView = co_await SharedUI::LoadHiddenPanel<CollectiblesView>(AssetKeys::UI::CollectiblesView);
}

void CollectiblesViewProxy::Construct()
{
    // The view calls the test only while it builds its tiles, so the saved record must be loaded
    // by now.
    _collectiblesView->Construct(_collectibleSystem.Items(),
                                 [this](int id) { return _collectibleSystem.HasCollectedItem(id); });
}

} // namespace CodeBase::Collectibles::UI
