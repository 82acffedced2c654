#pragma once

#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::Dialogue {

class DialogueStarter;

/// Adds the scene's dialogues, their service and their panel.
class DialogueRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<DialogueStarter> dialogueStarters;
};

} // namespace CodeBase::Dialogue
