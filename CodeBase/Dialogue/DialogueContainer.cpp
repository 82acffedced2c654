/*
 * Looks up nodes and checks a dialogue's graph. FindFault walks from startNode along the
 * children's ids, which FindNode resolves, and returns the first fault as text. The rule in
 * Describe reports it for the data, and DialogueSystem asks again before it links a copy.
 */
#include "CodeBase/Dialogue/DialogueContainer.h"

#include "Engine/Localization/StringTable.h"
#include "Engine/Localization/Tables.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::Dialogue {
namespace {

// A missing table is reported as a missing entry too, with the phrase's key, since that is tried
// first.
std::optional<std::string> FindMissingText(const DialogueNode& node)
{
    const auto table = Engine::FindTable<Engine::StringTable>(node.Table());
    for (const std::int64_t id : {node.Key(), node.ActorKey()}) {
        if (!table || !table->KeyOf(id))
            return fmt::format("node {}: the table \"{}\" has no entry {}", node.DialogueNodeID(), node.Table(), id);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> DialogueContainer::FindFault()
{
    struct Step {
        const DialogueNode* node;
        std::size_t nextChild = 0;
    };
    enum class Visit { None, OnPath, Done };

    // Depth first with a path of its own, so that no dialogue is too long for the stack.
    std::vector<Step> path{{&startNode}};
    std::map<const DialogueNode*, Visit> visits;
    while (!path.empty()) {
        auto& [node, nextChild] = path.back();
        if (nextChild == node->ChildrenId().size()) {
            // Texts are checked on the way back, so a fault deeper down is reported before this
            // node's own.
            if (auto fault = FindMissingText(*node))
                return fault;
            visits[node] = Visit::Done;
            path.pop_back();
            continue;
        }

        // Advanced before the push, so that the walk later resumes at the next child. The push may
        // move the steps, so node and nextChild must not be used after it.
        const int id = node->ChildrenId()[nextChild++];
        const DialogueNode* child = FindNode(id);
        if (!child)
            return fmt::format("node {}: no node has the id {}", node->DialogueNodeID(), id);
        // With links from 1 to 2 and from 2 to 1, node 2 finds node 1 still on the path. If 1 and
        // 2 both lead to 3 instead, the second arrival finds 3 Done and passes.
        if (visits[child] == Visit::OnPath)
            return fmt::format("node {}: the link to node {} closes a cycle", node->DialogueNodeID(), id);
        if (visits[child] == Visit::None) {
            visits[child] = Visit::OnPath;
            path.push_back({child});
        }
    }
    return std::nullopt;
}

void DialogueContainer::Describe(Engine::Fields& fields)
{
    fields.Optional("nodes", nodes)
        .Required("startNode", startNode)
        .Rule("nodes", [this](const Engine::Fields::Complain& complain) {
            if (const auto fault = FindFault())
                complain(*fault);
        });
}

DialogueNode* DialogueContainer::FindNode(int id)
{
    const auto node = std::ranges::find(nodes, id, &DialogueNode::DialogueNodeID);
    return node == nodes.end() ? nullptr : &*node;
}

} // namespace CodeBase::Dialogue
