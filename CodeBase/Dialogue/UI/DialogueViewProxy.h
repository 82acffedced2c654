/*
 * Lets DialogueSystem be built with a reference to one object while the panel itself arrives
 * later.
 */
#pragma once

#include "CodeBase/Dialogue/UI/DialogueView.h"
#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"

namespace CodeBase::Dialogue::UI {

/// Loads the dialogue panel and passes calls on to it.
class DialogueViewProxy : public Engine::Owner, public ResourceManagement::ILoadUnit {
public:
    Engine::Task<> Load() override;

    // This is the panel's own event, so a subscription made here needs Load to have finished
    // first.
    Engine::Event<>& OnNext() { return _dialogueView->OnNext; }
    void Show() { _dialogueView->Show(); }
    void Hide() { _dialogueView->Hide(); }
    void ShowPhrase(const std::string& phrase, const std::string& actor) { _dialogueView->ShowPhrase(phrase, actor); }

private:
    Engine::Ref<DialogueView> _dialogueView;
};

} // namespace CodeBase::Dialogue::UI
