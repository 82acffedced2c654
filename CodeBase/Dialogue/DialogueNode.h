#pragma once

#include "Engine/Assets/Fields.h"
#include "Engine/Localization/LocalizedString.h"

namespace CodeBase::Dialogue {

/// One phrase of a dialogue. Its text and its speaker's name are entry ids in one string table.
class DialogueNode {
public:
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

    Engine::LocalizedString Phrase() const { return Engine::LocalizedString::WithId(table, key); }
    Engine::LocalizedString Actor() const { return Engine::LocalizedString::WithId(table, actorKey); }

private:
    int dialogueNodeID = 0;
    std::string table;
    std::int64_t key = 0;
    std::vector<int> childrenId;
    std::int64_t actorKey = 0;
};

} // namespace CodeBase::Dialogue
