#pragma once

#include "Engine/Assets/Fields.h"
#include "Engine/Localization/LocalizedString.h"

#include <algorithm>

namespace CodeBase::Dialogue {

/// One phrase of a dialogue. Its text and its speaker's name are entry ids in one string table.
class DialogueNode {
public:
    DialogueNode() = default;
    explicit DialogueNode(int id) : dialogueNodeID(id) {}

    void Describe(Engine::Fields& fields)
    {
        fields.Required("dialogueNodeID", dialogueNodeID)
            .Required("table", table)
            .Required("key", key)
            .Optional("childrenId", childrenId)
            .Required("actorKey", actorKey);
    }

    int DialogueNodeID() const { return dialogueNodeID; }
    const std::string& Table() const { return table; }
    std::int64_t Key() const { return key; }
    std::int64_t ActorKey() const { return actorKey; }
    /// The nodes that may follow. Only the first ever does.
    const std::vector<int>& ChildrenId() const { return childrenId; }

    /// The same nodes, once a run-time copy of the container has been linked.
    const std::vector<DialogueNode*>& Children() const { return _children; }
    void AddChild(DialogueNode& node) { _children.push_back(&node); }
    /// Its first occurrence.
    void RemoveChild(const DialogueNode& node)
    {
        if (const auto child = std::ranges::find(_children, &node); child != _children.end())
            _children.erase(child);
    }

    Engine::LocalizedString Phrase() const { return Engine::LocalizedString::WithId(table, key); }
    Engine::LocalizedString Actor() const { return Engine::LocalizedString::WithId(table, actorKey); }

private:
    int dialogueNodeID = 0;
    std::string table;
    std::int64_t key = 0;
    std::vector<int> childrenId;
    std::int64_t actorKey = 0;
    std::vector<DialogueNode*> _children;
};

} // namespace CodeBase::Dialogue
