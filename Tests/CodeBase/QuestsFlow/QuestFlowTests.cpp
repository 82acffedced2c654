/*
 * Checks how quests laid out as a graph are followed, from conditions to children and rewards.
 * GraphOf writes a scene with four conditions, a prize and the handler that maps names to those
 * objects; Graph runs it as a game with a QuestFlowSystem of its own. A test calls Meet to fulfil
 * conditions one by one and compares the ids tracked after each.
 */
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Inventory/IInventorySystem.h"
#include "CodeBase/QuestsFlow/Components/ManualQuestCondition.h"
#include "CodeBase/QuestsFlow/QuestFlowSystem.h"
#include "CodeBase/QuestsFlow/SceneFlowHandler.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/SceneText.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace CodeBase::QuestsFlow;

/// The conditions 1 to 4 and the reward 5, which switches on "/Prize".
std::string GraphOf(const std::string& quests)
{
    // Names and objects are paired by position, so "5" stands for "/Prize". The last condition
    // refers to "6", which has no entry in the list, and only a graph that uses it is at fault.
    return R"({"name": "Step", "repeat": {"count": 4}, "components": {"ManualQuestCondition": {}}},
        {"name": "Prize", "active": false, "components": {"SetObjectActiveReward": {"obj": ".", "state": true}}},
        {"name": "Graph", "components": {"SceneFlowHandler": {
            "listPropertyName": ["1", "2", "3", "4", "5"],
            "listReference": ["/Step1", "/Step2", "/Step3", "/Step4", "/Prize"],
            "flowQuestData": {"type": "FlowQuestsData", "startPoint": {"childrenIds": [1, 2]},
                "questConditions": [{"exposedReference": "1"}, {"exposedReference": "2"}, {"exposedReference": "3"},
                                    {"exposedReference": "4"}, {"exposedReference": "6"}],
                "questRewards": [{"exposedReference": "5"}], "quests": [)" +
           quests + "]}}}},";
}

class Graph : public Game {
public:
    // The Game base is built first, so the scene and its services exist when `_system` looks them
    // up, and Construct runs after both.
    explicit Graph(const std::string& quests) : Game(ListOf(GraphOf(quests))) { _system.Construct(); }

    /// Meets the condition, and gives the ids of the quests that are tracked then.
    std::string Meet(int step)
    {
        Get<Components::ManualQuestCondition>("/Step" + std::to_string(step)).CompleteQuest();
        std::string ids;
        // The ids are joined in the order in which the system lists them, so the tests check the
        // order as well.
        for (const Data::Quest* quest : _system.TrackedQuests())
            ids += std::to_string(quest->questID);
        return ids;
    }

private:
    QuestFlowSystem _system{Service<CodeBase::Hud::HudProxy>(), Service<CodeBase::Input::IInputSystem>(),
                            Service<CodeBase::Inventory::IInventorySystem>(), Get<SceneFlowHandler>("/Graph"),
                            Service<Data::QuestHints>()};
};

// 1 and 2 both lead to 3, that to 4, and 4 back to 3.
constexpr char Diamond[] = R"(
    {"questID": 1, "conditions": [1], "childrenIds": [3], "actionsToEnd": 9},
    {"questID": 2, "conditions": [2], "childrenIds": [3], "actionsToEnd": 5},
    {"questID": 3, "conditions": [3], "childrenIds": [4], "actionsToEnd": 2, "rewards": [5]},
    {"questID": 4, "conditions": [4], "childrenIds": [3], "actionsToEnd": 1})";

TEST(QuestFlow, TracksASharedChildOnceAndNearestToTheEndFirst)
{
    Graph graph(Diamond);
    // Quest 1 opens 3, which has 2 actions to the end, while 2 has 5; the smaller number comes
    // first.
    EXPECT_EQ(graph.Meet(1), "32");
    EXPECT_EQ(graph.Meet(2), "3");
    EXPECT_FALSE(graph.Object("/Prize").IsActive());
    EXPECT_EQ(graph.Meet(3), "4");
    EXPECT_TRUE(graph.Object("/Prize").IsActive());
    // Quest 4 leads back to 3, which is done, so the circle ends with nothing tracked.
    EXPECT_EQ(graph.Meet(4), "");
    // The key is pressed while no quest is tracked, and the game has to get through that.
    graph.hands.Press(Engine::Key::H);
}

TEST(QuestFlow, SkipsAChildThatIsDoneAlready)
{
    Graph graph(Diamond);
    // Condition 3 is met before its quest is tracked, so the list stays at 2 and 1, with 5 and 9
    // actions to the end.
    EXPECT_EQ(graph.Meet(3), "21");
    // Quest 2 leads to 3, whose condition is met already, so its child 4 is tracked instead, ahead
    // of 1.
    EXPECT_EQ(graph.Meet(2), "41");
}

TEST(QuestFlow, IdsThatNameNothingAreReportedAndTheGraphIsRefused)
{
    // Condition 6 is declared but its name has no object, while condition 7 and reward 8 are not
    // declared. The start also leads to quest 2, which this graph lacks.
    const std::string quests = R"({"questID": 1, "conditions": [1, 6, 7], "rewards": [8]})";
    const std::string faults = FaultsOfScene(GraphOf(quests));
    Graph graph(quests);
    const std::string errors = graph.TakeErrors();
    for (const char* fault : {"condition 6", "condition 7", "reward 8", "child 2"}) {
        EXPECT_NE(faults.find(fault), std::string::npos) << fault << " is not among\n" << faults;
        EXPECT_NE(errors.find(fault), std::string::npos) << fault << " is not among\n" << errors;
    }
    // Quest 1 hangs on the start and would be tracked if the graph had been accepted.
    EXPECT_EQ(graph.Meet(4), "");
}

TEST(QuestFlow, TheHandlerKeepsNamesAndObjectsInStep)
{
    Stage stage(ListOf(GraphOf(Diamond)));
    auto& table = stage.Get<SceneFlowHandler>("/Graph");
    table.ClearReferenceValue("1");
    table.SetReferenceValue("2", stage.Object("/Prize"));
    table.SetReferenceValue("new", stage.Object("/Step1"));

    EXPECT_FALSE(table.GetReferenceValue("1"));
    // "3" was not touched, so it shows that removing "1" did not shift names against objects.
    for (const auto& [name, path] : {std::pair{"2", "/Prize"}, {"3", "/Step3"}, {"new", "/Step1"}})
        EXPECT_EQ(table.GetReferenceValue(name).value()->Path(), path);
}

} // namespace
} // namespace Tests
