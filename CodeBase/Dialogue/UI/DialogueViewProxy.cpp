/*
 * Awaits the panel and keeps a reference to it; until Load has finished, the proxy's other methods
 * have nothing to call.
 */
#include "CodeBase/Dialogue/UI/DialogueViewProxy.h"

#include "CodeBase/SharedUI/LoadPanel.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Dialogue::UI {

Engine::Task<> DialogueViewProxy::Load()
{
    _dialogueView =
        co_await SharedUI::LoadHiddenPanel<DialogueView>(Utility::RuntimeConstants::AssetKeys::UI::DialogueView);
}

} // namespace CodeBase::Dialogue::UI
