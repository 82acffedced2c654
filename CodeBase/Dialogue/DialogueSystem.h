#pragma once

#include "CodeBase/Dialogue/DialogueContainer.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Core/Task.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Input {
class IInputSystem;
}
namespace CodeBase::Interactive {
class IInteractiveSystem;
}
namespace CodeBase::Inventory {
class IInventoryViewProxy;
}
namespace CodeBase::Player {
class IPlayerHandler;
class IPlayerStateHandler;
} // namespace CodeBase::Player

namespace CodeBase::Dialogue {

class DialogueStarter;

namespace UI {
class DialogueViewProxy;
}

/// Runs one dialogue at a time. The Q key or a catch breaks it off without telling its listeners.
class DialogueSystem : public Engine::Owner, public Utility::IConstructed {
public:
    DialogueSystem(const Engine::RefList<DialogueStarter>& starters, UI::DialogueViewProxy& dialogueViewProxy,
                   Inventory::IInventoryViewProxy& inventoryViewProxy,
                   Interactive::IInteractiveSystem& interactiveSystem, Player::IPlayerStateHandler& playerStateHandler,
                   Player::IPlayerHandler& playerHandler, Input::IInputSystem& inputSystem);

    void Construct() override;

private:
    void StartDialogue(DialogueStarter& starter);
    /// Links `node` and all that it leads to. The container must be without faults.
    static void ConstructNode(DialogueNode& node, DialogueContainer& container);
    void TryShowNewPhrase();
    void ShowNextPhrase();
    Engine::Task<> EndDialogue();

    const Engine::RefList<DialogueStarter>& _starters;
    UI::DialogueViewProxy& _dialogueViewProxy;
    Player::IPlayerHandler& _playerHandler;
    Input::IInputSystem& _inputSystem;
    Inventory::IInventoryViewProxy& _inventoryViewProxy;
    Interactive::IInteractiveSystem& _interactiveSystem;
    Player::IPlayerStateHandler& _playerStateHandler;

    const DialogueNode* _currentNode = nullptr;
    /// A dialogue runs exactly while this is set.
    Engine::Ref<DialogueStarter> _starter;
    /// The linked copy of the running dialogue.
    std::optional<DialogueContainer> _container;
};

} // namespace CodeBase::Dialogue
