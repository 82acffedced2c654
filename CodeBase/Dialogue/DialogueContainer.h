#pragma once

#include "CodeBase/Dialogue/DialogueNode.h"
#include "Engine/Assets/Asset.h"

namespace CodeBase::Dialogue {

/// The phrases of one dialogue. The asset holds their ids; a run-time copy is linked from them.
class DialogueContainer : public Engine::Asset {
public:
    DialogueNode& StartNode() { return startNode; }
    const std::vector<DialogueNode>& Nodes() const { return nodes; }
    /// The first match, or null.
    DialogueNode* FindNode(int id);

    /// What is wrong with the nodes that the start leads to: an id that names nothing, a cycle or a missing text.
    std::optional<std::string> FindFault();

private:
    void Describe(Engine::Fields& fields) override;

    std::vector<DialogueNode> nodes;
    DialogueNode startNode;
};

} // namespace CodeBase::Dialogue
