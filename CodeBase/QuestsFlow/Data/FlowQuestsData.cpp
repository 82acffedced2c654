/*
 * Looks up quests, conditions and rewards by id, and checks that the ids in the graph can be
 * followed. A quest matches on its own questID, a condition or reward on its wrapper's exposed
 * name. Linking the graph later uses the same lookups, so a graph without faults gives it no null.
 */
#include "CodeBase/QuestsFlow/Data/FlowQuestsData.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::QuestsFlow::Data {
namespace {

template <class Wrapper>
Wrapper* FindWrapper(std::vector<Wrapper>& wrappers, int id)
{
    // Ids are compared as text: id 7 finds the exposed name "7" but not "07".
    const auto wrapper = std::ranges::find(wrappers, std::to_string(id),
                                           [](const Wrapper& each) { return each.Reference().exposedName; });
    return wrapper == wrappers.end() ? nullptr : &*wrapper;
}

} // namespace

Quest* FlowQuestsData::FindQuest(int id)
{
    const auto quest = std::ranges::find(quests, id, &Quest::questID);
    return quest == quests.end() ? nullptr : &*quest;
}

SceneQuestConditionWrapper* FlowQuestsData::FindCondition(int id)
{
    return FindWrapper(questConditions, id);
}

SceneQuestRewardWrapper* FlowQuestsData::FindReward(int id)
{
    return FindWrapper(questRewards, id);
}

void FlowQuestsData::FindFaults(const Engine::IExposedPropertyTable& table, const Engine::Fields::Complain& complain)
{
    // Finding the wrapper is not enough; the table must also resolve its reference to something in
    // the scene.
    const auto resolves = [&](const auto* wrapper) { return wrapper && wrapper->Reference().Resolve(table); };
    const auto check = [&](const Quest& quest) {
        const auto expect = [&](bool found, std::string_view kind, int id) {
            if (!found)
                complain(fmt::format("quest {} names the {} {}, which does not exist", quest.questID, kind, id));
        };
        for (const int id : quest.conditions)
            expect(resolves(FindCondition(id)), "condition", id);
        for (const int id : quest.rewards)
            expect(resolves(FindReward(id)), "reward", id);
        for (const int id : quest.childrenIds)
            expect(FindQuest(id), "child", id);
    };
    // The start point is held apart from the list, so the loop over quests would miss it.
    check(startPoint);
    std::ranges::for_each(quests, check);
}

void FlowQuestsData::Describe(Engine::Fields& fields)
{
    fields.Optional("quests", quests)
        .Optional("questConditions", questConditions)
        .Optional("questRewards", questRewards)
        .Required("startPoint", startPoint);
}

} // namespace CodeBase::QuestsFlow::Data
