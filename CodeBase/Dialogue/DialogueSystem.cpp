/*
 * Runs a dialogue from the use of its object to its last phrase. StartDialogue checks and links a
 * private copy of the container, switches the player to the UI state and shows the first phrase;
 * each press of the next button then leads through TryShowNewPhrase to the next phrase or to the
 * end. EndDialogue clears _starter, _currentNode and _container together, and the other methods go
 * by _starter to tell whether a dialogue runs.
 */
#include "CodeBase/Dialogue/DialogueSystem.h"

#include "CodeBase/Dialogue/DialogueStarter.h"
#include "CodeBase/Dialogue/UI/DialogueViewProxy.h"
#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Interactive/IInteractiveSystem.h"
#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/Messages/SpokenLine.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"

namespace CodeBase::Dialogue {
namespace {

// So that the click that ends a dialogue cannot start it again.
constexpr float InteractionPauseSeconds = 0.5f;

} // namespace

DialogueSystem::DialogueSystem(const Engine::RefList<DialogueStarter>& starters,
                               UI::DialogueViewProxy& dialogueViewProxy,
                               Inventory::IInventoryViewProxy& inventoryViewProxy,
                               Interactive::IInteractiveSystem& interactiveSystem,
                               Player::IPlayerStateHandler& playerStateHandler, Player::IPlayerHandler& playerHandler,
                               Input::IInputSystem& inputSystem)
    : _starters(starters),
      _dialogueViewProxy(dialogueViewProxy),
      _playerHandler(playerHandler),
      _inputSystem(inputSystem),
      _inventoryViewProxy(inventoryViewProxy),
      _interactiveSystem(interactiveSystem),
      _playerStateHandler(playerStateHandler)
{
}

// The panel must be loaded by now, because OnNext() reaches into it.
void DialogueSystem::Construct()
{
    for (const auto& starter : _starters)
        starter->OnStartDialogue.Subscribe(this, &DialogueSystem::StartDialogue);
    _dialogueViewProxy.OnNext().Subscribe(this, &DialogueSystem::TryShowNewPhrase);
    _playerHandler.OnPlayerCaught.Subscribe(this, &DialogueSystem::EndDialogue);
    _inputSystem.OnQPressed.Subscribe(this, &DialogueSystem::EndDialogue);
}

void DialogueSystem::StartDialogue(DialogueStarter& starter)
{
    // A second start is ignored, even one made by a listener of OnDialogueEnded, as _starter is
    // still set then.
    if (_starter)
        return;
    DialogueContainer copy = starter.Container();
    // Checked before anything is switched off, so a faulty dialogue leaves the game as it was.
    if (const auto fault = copy.FindFault()) {
        Engine::Log::Error("the dialogue of {} cannot start: {}", starter.Object().Path(), *fault);
        return;
    }

    _interactiveSystem.SetActive(false);
    _playerStateHandler.SetUiState(true);
    _starter = starter;
    _container.emplace(std::move(copy));
    // Linked only once the copy is in place, because the links are plain pointers into _container
    // and its nodes must not move afterwards.
    ConstructNode(_container->StartNode(), *_container);
    _inventoryViewProxy.Hide();
    _dialogueViewProxy.Show();
    TryShowNewPhrase();
}

void DialogueSystem::ConstructNode(DialogueNode& node, DialogueContainer& container)
{
    // With a list instead of recursion, and each node once, no dialogue is too long or too tangled to link.
    for (std::vector pending{&node}; !pending.empty();) {
        DialogueNode& parent = *pending.back();
        pending.pop_back();
        // Already linked through another parent; linking it twice would double its children.
        if (!parent.Children().empty())
            continue;
        for (const int id : parent.ChildrenId()) {
            // FindNode cannot give null here, since FindFault has already resolved each of these
            // ids.
            parent.AddChild(*container.FindNode(id));
            pending.push_back(parent.Children().back());
        }
    }
}

void DialogueSystem::TryShowNewPhrase()
{
    if (!_starter)
        return;
    _starter->MessageSender().StopLipSyncClip();

    // The last phrase has been shown. DialogueEnd comes first, because EndDialogue clears
    // _starter.
    if (_currentNode && _currentNode->Children().empty()) {
        _starter->DialogueEnd();
        EndDialogue();
        return;
    }
    // Null means that nothing has been shown yet. Where a node lists the children 4 and 7, node 4
    // follows.
    _currentNode = _currentNode ? _currentNode->Children().front() : &_container->StartNode();
    ShowNextPhrase();
}

void DialogueSystem::ShowNextPhrase()
{
    const Engine::LocalizedString phrase = _currentNode->Phrase();
    // Ends the previous phrase's voice, in case the player went on before it finished.
    _starter->Source().Stop();
    _starter->Source().PlayOneShot(Messages::VoiceOf(phrase));
    _dialogueViewProxy.ShowPhrase(phrase.Text(), _currentNode->Actor().Text());
    if (const auto lipSync = Messages::LipSyncOf(phrase))
        _starter->MessageSender().PlayLipSyncClip(lipSync);
}

Engine::Task<> DialogueSystem::EndDialogue()
{
    if (!_starter)
        co_return;
    _playerStateHandler.SetUiState(false);
    _inventoryViewProxy.Show();
    _dialogueViewProxy.Hide();
    // Cleared before the wait, so a press of Q in that half second returns at once.
    _starter = nullptr;
    _currentNode = nullptr;
    _container.reset();

    co_await Engine::Seconds(InteractionPauseSeconds);
    _interactiveSystem.SetActive(true);
}

} // namespace CodeBase::Dialogue
