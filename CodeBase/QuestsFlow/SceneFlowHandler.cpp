/*
 * Keeps a table from exposed names to scene objects as two parallel lists, where equal positions
 * belong together. Reading, setting and clearing all find their position through IndexOf, and
 * adding or clearing an entry changes both lists. The rules in Describe compare the lengths and
 * check the graph against this table.
 */
#include "CodeBase/QuestsFlow/SceneFlowHandler.h"

#include "CodeBase/QuestsFlow/Data/FlowQuestsData.h"

#include <algorithm>

namespace CodeBase::QuestsFlow {

void SceneFlowHandler::SetReferenceValue(const std::string& name, Engine::Ref<Engine::SceneObject> object)
{
    if (const auto index = IndexOf(name)) {
        listReference[*index] = object;
    } else {
        listPropertyName.push_back(name);
        listReference.push_back(object);
    }
}

std::optional<Engine::Ref<Engine::SceneObject>> SceneFlowHandler::GetReferenceValue(const std::string& name) const
{
    if (const auto index = IndexOf(name))
        return listReference[*index];
    // Means that there is no entry; an entry with an empty reference still comes back as a value.
    return std::nullopt;
}

void SceneFlowHandler::ClearReferenceValue(const std::string& name)
{
    if (const auto index = IndexOf(name)) {
        listPropertyName.erase(listPropertyName.begin() + static_cast<std::ptrdiff_t>(*index));
        listReference.erase(listReference.begin() + static_cast<std::ptrdiff_t>(*index));
    }
}

void SceneFlowHandler::Describe(Engine::Fields& fields)
{
    fields.Optional("flowQuestData", flowQuestData)
        .Optional("listPropertyName", listPropertyName)
        .Optional("listReference", listReference)
        .Rule("listReference", "must be as long as listPropertyName",
              [this] { return listReference.size() == listPropertyName.size(); })
        .Rule("flowQuestData", [this](const Engine::Fields::Complain& complain) {
            if (flowQuestData)
                flowQuestData->FindFaults(*this, complain);
        });
}

std::optional<std::size_t> SceneFlowHandler::IndexOf(const std::string& name) const
{
    const auto index = static_cast<std::size_t>(std::ranges::find(listPropertyName, name) - listPropertyName.begin());
    // A name that is not found gives the list's size, which this bound rejects. With three names
    // but two references, the third name also counts as missing.
    if (index < std::min(listPropertyName.size(), listReference.size()))
        return index;
    return std::nullopt;
}

} // namespace CodeBase::QuestsFlow
