#pragma once

#include "CodeBase/Dialogue/DialogueNode.h"
#include "Engine/Assets/Asset.h"

namespace CodeBase::Dialogue {

/// The phrases of one dialogue. They are linked by id, so playing it changes nothing here.
class DialogueContainer : public Engine::Asset {
public:
    const DialogueNode& StartNode() const { return startNode; }
    const std::vector<DialogueNode>& Nodes() const { return nodes; }
    /// The phrase after `node`; null after the last.
    const DialogueNode* Next(const DialogueNode& node) const;

    /// What is wrong with the nodes that the start leads to: an id that names nothing, a cycle or a missing text.
    std::optional<std::string> FindFault() const;

private:
    void Describe(Engine::Fields& fields) override;
    const DialogueNode* FindNode(int id) const;

    std::vector<DialogueNode> nodes;
    DialogueNode startNode;
};

} // namespace CodeBase::Dialogue
