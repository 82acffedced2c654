/*
 * Puts two watchers in a yard divided by a wall and checks how they work, check on the player,
 * patrol, chase, catch and deal with doors, decoys and anomalies. YardObjects writes the scene and
 * ActWith the difficulty rules. Yard joins the two, waits until Ann is at work, and then records
 * her lines and states as one string. A test disturbs the yard, calls StoryUntil with the state it
 * waits for, and compares the story since the last call, so the order of those calls is part of
 * what is tested.
 */
#include "CodeBase/Anomaly/AnomalyTrigger.h"
#include "CodeBase/Inventory/InventoryComponent.h"
#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/Npc/NpcAnimator.h"
#include "CodeBase/Npc/NpcProxy.h"
#include "CodeBase/NpcBehaviour/Components/DoorComponent.h"
#include "CodeBase/NpcBehaviour/Components/NpcDecoy.h"
#include "CodeBase/NpcBehaviour/Components/PlayerDetector.h"
#include "CodeBase/NpcBehaviour/NpcDirector.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"
#include "CodeBase/PlayerTask/PlayerTaskHandler.h"
#include "CodeBase/Tweens/TweenComponent.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/SolidTree.h"
#include "Tests/Support/Blocks.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Watchers.h"

#include <gtest/gtest.h>

using namespace CodeBase;
using namespace CodeBase::NpcBehaviour;
using namespace CodeBase::NpcBehaviour::Components;
using namespace Engine;
using namespace Tests;

namespace {

/// Ann and Bob work north of a wall along z = 4, facing north. The chore and the player are south of its one door.
std::string YardObjects(const std::string& postDuration)
{
    // Each wall is 20 long. The west one is centred at x = -10.6 and spans -20.6 to -0.6, and the
    // east one mirrors it, which leaves a gap of 1.2 around x = 0 for the door.
    return IdleGameplay + Block("WestWall", {-10.6f, 1.5f, 4}, {20, 3, 0.2f}) +
           Block("EastWall", {10.6f, 1.5f, 4}, {20, 3, 0.2f}) + R"(
    {"name": "Mesh", "components": {"NavigationMesh": {"size": [24, 8, 30]}}},
    {"name": "Door", "template": "Props/Door", "position": [0, 0, 4]},
    {"name": "Wood", "template": "Chores/Wood", "position": [6, 0, -2]},
    {"name": "Ann", "template": "Fixtures/Warden", "position": [-4, 0, 7],
     "arguments": {"post": "/AnnsPost", "errand": "/Errand", "round": ["/First", "/Second"]}},
    {"name": "Bob", "template": "Fixtures/Warden", "position": [8, 0, 13],
     "arguments": {"post": "/BobsPost", "errand": "/BobsPost", "round": ["/BobsPost"]}},
    {"name": "AnnsPost", "position": [-4, 0, 8], "components": {"NpcPointOfInterest": {
        "duration": )" +
           postDuration + R"(, "interactionClip": "Characters/Clips/Stir",
        "onStartWork": [{"target": "/Steam", "call": "SetActive", "with": true}],
        "onEndWork": [{"target": "/Steam", "call": "SetActive", "with": false}]}}},
    {"name": "BobsPost", "position": [8, 0, 13], "components": {"NpcPointOfInterest": {"duration": 999}}},
    {"name": "Errand", "position": [-1, 0, 8], "components": {"NpcPointOfInterest": {
        "duration": 1.5, "npcPosition": [-1, 0.5, 8], "npcRotation": [0, 90, 0], "startWorkPhrase": "Watchers/cookToSink",
        "workPhrases": ["Watchers/cookRange1"], "workPhrasesDelay": 1}}},
    {"name": "First", "position": [-8, 0, 8]}, {"name": "Second", "position": [-8, 0, 12]}, {"name": "Steam"},
    {"name": "Decoy", "position": [-2, 0, -3], "components": {"NpcDecoy": {"phrases": ["Watchers/cookToHens"]}}},
    {"name": "Vase", "template": "Watchers/Vase", "position": [-3, 0.9, 5.5]},
    {"name": "FarVase", "template": "Watchers/Vase", "position": [-3, 0.9, 2]},
    {"name": "Hook", "template": "Watchers/KeyHook", "position": [1.5, 1.5, 3.9]},)";
}

/// `rules` are members of the act that differ from a calm default.
Tests::Setup ActWith(const std::string& rules)
{
    // Defaults are added only for members that the rules do not name, since the act should not
    // hold the same key twice. With rules of "patrolTime": 16, the default of 8 is left out and
    // the other six are appended.
    std::string act = rules;
    for (const std::string member :
         {R"("playerCheckInterval": 999)", R"("patrolTime": 8)", R"("patrolPhaseTwoTime": 5)", R"("fovDistance": 8)",
          R"("patrolHasStageTwo": false)", R"("playerLostDelay": 1)", R"("standingDetectionRadius": 2.5)"}) {
        // The part before the colon still has its quotes, so a name cannot match merely as a piece
        // of a longer one. The separating comma is left out when nothing stands before it.
        if (rules.find(member.substr(0, member.find(':'))) == std::string::npos)
            act += (act.empty() ? "" : ", ") + member;
    }
    return WithIdleDirector(
        {.files = {
             {"Configs/DifficultyConfigsRepository.json",
              R"({"type": "DifficultyConfigsRepository", "difficulties": [{"difficultyID": 1, "name": "Acts/marketName",
            "description": "Acts/marketDescription", "sittingDetectionRadius": 1, )" +
                  act + "}]}"}}});
}

class Yard : public Game, public Owner {
public:
    static constexpr Vec3 FarAway{-28, 0, -28};
    // Ann works at z = 8, so this spot is 5 units in front of her, inside the default sight range
    // of 8.
    static constexpr Vec3 BeforeAnn{-4, 0, 13};

    explicit Yard(const std::string& rules = {}, const std::string& postDuration = "999")
        : Game(ListOf(YardObjects(postDuration)), ActWith(rules))
    {
        // The player is moved away before any time passes, so that nobody notices them while Ann
        // walks to her post.
        player.PlaceAt(FarAway);
        Service<PlayerTask::PlayerTaskHandler>().SetNextTask();
        ann.Get<Messages::MessageSender>()->OnSendMessage.Subscribe(
            this, [this](auto&, const LocalizedString& line, bool) { Note("'" + line.Key() + "'"); });
        // A plus marks the start of a pursuit and a minus its end, so "+-+-" means two chases,
        // both over.
        director.OnPursuitStateChanged.Subscribe(this, [this](bool isOn) { music += isOn ? "+" : "-"; });
        director.OnPlayerCaught.Subscribe(this, [this](auto&, float delay) { catches.push_back(delay); });
        // Every test starts with Ann at work, which is also the state that _state begins with.
        EXPECT_TRUE(RunUntil([this] { return StateOf(ann) == "Work"; }));
    }

    /// What Ann says, and the states that she goes through, until she next enters that one.
    std::string StoryUntil(const std::string& last)
    {
        // The state is polled, and an entry is made only when it differs from the last one seen.
        // Since the comparison is with the state remembered from the call before, asking for the
        // state she is already in waits until she leaves it and comes back. Her lines are added by
        // the subscription meanwhile, so they fall between the states in the order in which they
        // happened.
        const bool hasEnded = RunUntil(
            [&] {
                const std::string state = StateOf(ann);
                if (std::exchange(_state, state) == state)
                    return false;
                Note(state);
                return state == last;
            },
            60);
        // Handing the story over also empties it for the next call. If the state does not come
        // within 60 seconds, " ..." is appended, so a story of just " ..." means that she said and
        // did nothing new.
        return std::exchange(_story, {}) + (hasEnded ? "" : " ...");
    }

    float AnnsDistanceTo(std::string_view path) const { return glm::distance(ann.Position(), Object(path).Position()); }

    // These references are bound after the Game base has built the scene and before the
    // constructor's body runs, so the body can already use them.
    SceneObject& ann = Object("/Ann");
    SceneObject& bob = Object("/Bob");
    NpcDirector& director = Service<NpcDirector>();
    DoorComponent& door = Get<DoorComponent>("/Door/Leaf");
    std::string music;
    std::vector<float> catches;

private:
    void Note(const std::string& entry) { _story += (_story.empty() ? "" : " ") + entry; }

    std::string _story;
    std::string _state = "Work";
};

} // namespace

TEST(Npc, RunsAnErrandAndReturnsToItsPost)
{
    // The post lasts 8 seconds here instead of 999, so that Ann finishes her work and the errand
    // falls due.
    Yard yard("", "8");
    EXPECT_TRUE(yard.Object("/Steam").IsActive());
    EXPECT_TRUE(yard.Get<Npc::NpcAnimator>("/Ann/Model").IsPlayingClip());

    EXPECT_EQ(yard.StoryUntil("Work"), "Main 'cookToSink' Work");
    EXPECT_FALSE(yard.Object("/Steam").IsActive());
    yard.Step(5);
    // The errand's own npcPosition and npcRotation decide where she ends up: half a unit above the
    // ground and, turned by 90 degrees, facing right.
    EXPECT_EQ(yard.ann.Position(), Vec3(-1, 0.5f, 8));
    EXPECT_LT(AngleBetween(yard.ann.Forward(), Axis::Right), 1);

    // The errand lasts 1.5 seconds with a phrase delay of 1, so one phrase is heard before she
    // goes back.
    EXPECT_EQ(yard.StoryUntil("Work"), "'cookRange1' Main Work");
    EXPECT_LT(yard.AnnsDistanceTo("/AnnsPost"), 0.01f);
}

TEST(Npc, JudgesTheChoreOnArrivalAndNeverChasesAWorker)
{
    Yard yard(R"("playerCheckInterval": 20)");
    // With Bob busy, Ann is the one left to be sent on the check.
    MindOf(yard.bob).SetIsBusy(true);
    EXPECT_EQ(yard.StoryUntil("CheckPlayer"), "'cookCheck1' CheckPlayer");
    // She announces the check first and must not have left her post after almost two seconds.
    yard.RunFor(1.9f);
    EXPECT_LT(yard.AnnsDistanceTo("/AnnsPost"), 0.01f);

    PlayerTask::TaskComponent& chore = yard.Get<PlayerTask::TaskComponent>("/Wood");
    // The chore counts as being worked on before she gets there, and it is what she finds on
    // arrival that must decide her verdict.
    chore.Interacted();
    EXPECT_EQ(yard.StoryUntil("Main"), "'cookPleased1' Main");
    EXPECT_LT(yard.AnnsDistanceTo("/Wood/NpcSpot"), 0.2f);

    chore.EndTask();
    EXPECT_EQ(yard.StoryUntil("Pursuit"), "'cookSpotted1' Pursuit");
}

TEST(Npc, WorkCalledOffForACheckAChaseOrAnAnomalyEndsAsItWouldHaveDone)
{
    // Ann's post lets off steam while she works there and shuts it off when she stops.
    const struct {
        const char* state;
        const char* rules;
        void (*callOff)(Yard&);
    } cases[] = {
        {"CheckPlayer", R"("playerCheckInterval": 20)", [](Yard& yard) { MindOf(yard.bob).SetIsBusy(true); }},
        {"Pursuit", "", [](Yard& yard) { yard.player.PlaceAt(Yard::BeforeAnn); }},
        {"AnomalyCheck", "", [](Yard& yard) { yard.Object("/Vase/Fallen").SetActive(true); }},
    };
    for (const auto& [state, rules, callOff] : cases) {
        SCOPED_TRACE(state);
        Yard yard(rules);
        ASSERT_TRUE(yard.Object("/Steam").IsActive());
        callOff(yard);
        ASSERT_TRUE(yard.RunUntil([&] { return StateOf(yard.ann) == state; }, 60));
        // Steam is switched off by the post's onEndWork event alone, so it tells whether the
        // interrupted work was properly ended.
        EXPECT_FALSE(yard.Object("/Steam").IsActive()) << "the post steams on: its work never ended";
    }
}

TEST(Npc, PatrolsInOrderAfterAFailedCheckAndGivesUp)
{
    Yard yard(R"("playerCheckInterval": 30, "patrolTime": 16)");
    MindOf(yard.bob).SetIsBusy(true);
    EXPECT_EQ(yard.StoryUntil("Patrol"), "'cookCheck1' CheckPlayer 'cookMissing1' Patrol");
    // The round has two points, so reaching /First again shows that it starts over after the last
    // one.
    for (const char* point : {"/First", "/Second", "/First"})
        ASSERT_TRUE(yard.RunUntil([&] { return yard.AnnsDistanceTo(point) < 0.2f; }, 12)) << point;
    EXPECT_EQ(yard.StoryUntil("Main"), "'cookGiveUp1' Main");
}

TEST(Npc, SetsAnAnomalyInSightRightAndCallsEveryoneToSearch)
{
    Yard yard(R"("patrolHasStageTwo": true)");
    // This vase stands at z = 2, beyond the wall at z = 4, so Ann cannot see it fall and must go
    // on working.
    yard.Object("/FarVase/Fallen").SetActive(true);
    yard.RunFor(1);
    EXPECT_EQ(StateOf(yard.ann), "Work");

    yard.Object("/Vase/Fallen").SetActive(true);
    EXPECT_EQ(yard.StoryUntil("Patrol"), "'vase' AnomalyCheck Patrol");
    EXPECT_FALSE(yard.Object("/Vase/Fallen").IsActive());
    // Being busy would keep Bob out of other calls, but the call for help must take him along all
    // the same.
    MindOf(yard.bob).SetIsBusy(true);
    EXPECT_EQ(yard.StoryUntil("EnhancedPatrol"), "'cookHelp' EnhancedPatrol");
    EXPECT_EQ(StateOf(yard.bob), "EnhancedPatrol");

    yard.Object("/Vase/Fallen").SetActive(true);
    // The second stage lasts 5 seconds by default, so it is just over by now and Bob must be free
    // again.
    yard.RunFor(5.1f);
    EXPECT_FALSE(MindOf(yard.bob).IsBusy());
    // Only the end of the story is compared. Had the vase, fallen for the second time, drawn her
    // again, she would not go straight from Main to Work.
    EXPECT_TRUE(yard.StoryUntil("Work").ends_with("Main Work")) << "an anomaly is inspected once";
}

TEST(Npc, FollowsADecoyThroughADoorThatItOpensAndCloses)
{
    Yard yard;
    yard.Get<NpcDecoy>("/Decoy").DrawAttention();
    // The wall is 0.2 thick around z = 4, so she is just about to enter the doorway. The leaf must
    // be fully open by then and no longer moving.
    ASSERT_TRUE(yard.RunUntil([&] { return yard.ann.Position().z < 4.2f; }));
    EXPECT_TRUE(yard.door.Opened());
    EXPECT_FALSE(yard.Get<Tweens::TweenComponent>("/Door/Leaf").IsAnimated());

    EXPECT_EQ(yard.StoryUntil("Main"), "'cookToHens' CheckDecoy Main");
    EXPECT_LT(yard.AnnsDistanceTo("/Decoy"), 0.2f);
    EXPECT_FALSE(yard.door.Opened());
    // One decoy draws one watcher, so Bob stays at his post.
    EXPECT_EQ(StateOf(yard.bob), "Work");
}

TEST(Npc, IgnoresWhatItsActDoesNotReactTo)
{
    for (const std::string rules :
         {R"("passiveBots": true, "playerCheckInterval": 1)", R"("botReactsTriggers": false)"}) {
        Yard yard(rules);
        if (rules.find("passive") != std::string::npos)
            yard.player.PlaceAt(Yard::BeforeAnn);
        yard.Get<NpcDecoy>("/Decoy").DrawAttention();
        yard.Object("/Vase/Fallen").SetActive(true);
        // Waiting for a state that never comes is intended: the bare " ..." proves a full 60
        // seconds without a line or a change of state.
        EXPECT_EQ(yard.StoryUntil("Main"), " ...") << rules;
    }
}

TEST(Npc, SeesWithinItsConeAndCloseBehind)
{
    const struct {
        const char* what;
        Vec3 fromAnn;
        bool isSitting;
        bool isSeen;
    } cases[] = {
        {"ahead", {3, 0, 4}, true, true},
        {"beyond its range", {0, 0, 8.5f}, false, false},
        {"beside the cone", {5, 0, 2}, false, false},
        {"close behind", {0, 0, -2}, false, true},
        {"crouching there", {0, 0, -2}, true, false},
        {"behind a wall", {0, 0, -4.5f}, false, false},
    };
    // Passive watchers do not act on what they see, so Ann stays in place while the detector is
    // read for every case.
    Yard yard(R"("passiveBots": true)");
    auto& body = yard.First<Player::Components::PlayerCharacter>();
    for (const auto& [what, fromAnn, isSitting, isSeen] : cases) {
        // For the wall case alone she is turned to face the player. The spot is 4.5 away, in range
        // and straight ahead, so nothing but the wall can hide it.
        yard.ann.SetRotation(AroundAxis(Axis::Up, fromAnn.z < -4 ? 180 : 0));
        yard.player.PlaceAt(yard.ann.Position() + fromAnn);
        isSitting ? body.Sit() : body.Stand();
        yard.Step(2);
        EXPECT_EQ(yard.ann.Get<PlayerDetector>()->IsPlayerSpotted(), isSeen) << what;
    }
}

TEST(Npc, LosesThePlayerFindsThemAgainAndAtLastPatrols)
{
    Yard yard(R"("npcSprintSpeed": 2.5)");
    yard.player.PlaceAt(Yard::BeforeAnn);
    EXPECT_EQ(yard.StoryUntil("Pursuit"), "'cookSpotted1' Pursuit");
    yard.Step(2);

    // South of the wall and out of her sight. She must lose the player, go through the door and
    // find them there, as the check on z < 0 confirms.
    yard.player.PlaceAt({-9, 0, -9});
    EXPECT_EQ(yard.StoryUntil("PursuitLostPlayer"), "PursuitLostPlayer");
    EXPECT_EQ(yard.StoryUntil("Pursuit"), "Pursuit");
    EXPECT_LT(yard.ann.Position().z, 0);
    yard.Step(2);

    yard.player.PlaceAt({9, 0, -12});
    EXPECT_EQ(yard.StoryUntil("PursuitLostPlayer"), "PursuitLostPlayer");
    yard.player.PlaceAt(Yard::FarAway);
    EXPECT_EQ(yard.StoryUntil("Patrol"), "Patrol");
    // Her patrol must begin near the spot where the player was last seen, not near where they have
    // gone since.
    EXPECT_LT(glm::distance(yard.ann.Position(), Vec3(9, 0, -12)), 3);
    EXPECT_FALSE(MindOf(yard.ann).IsBusy());
    // The sprint speed of 2.5 must be given up again with the chase, leaving the walking speed of
    // 2.
    EXPECT_EQ(yard.Get<NavigationAgent>("/Ann").Speed(), 2);
    EXPECT_EQ(yard.music, "+-+-");
}

TEST(Npc, PursuerThatHasReachedItsGoalGoesOnAfterThePlayer)
{
    Yard yard;
    yard.player.PlaceAt(Yard::BeforeAnn);
    const auto& agent = yard.Get<NavigationAgent>("/Ann");
    ASSERT_TRUE(yard.RunUntil([&] { return yard.ann.Position().z > 11; }));
    // A step back at the last moment leaves the old destination within reach, and the player out of it.
    while (agent.RemainingDistance() >= 1.5f)
        yard.Step();
    // The new spot is about 2.9 from the old one, the root of 2.5² + 1.5². A pursuer who stops at
    // her old destination would not catch anyone.
    yard.player.PlaceAt({-1.5f, 0, 14.5f});
    EXPECT_TRUE(yard.RunUntil([&] { return !yard.catches.empty(); }, 3));
}

TEST(Npc, PursuerIsNotToBeHadForChecksDecoysAnomaliesOrErrands)
{
    // At a sprint speed of 0.1 she hardly moves and catches nobody. The delay of 12 seconds
    // outlasts both the check interval of 3 and the post's 6, so a check and an errand fall due
    // while she is still chasing.
    Yard yard(R"("npcSprintSpeed": 0.1, "playerCheckInterval": 3, "playerLostDelay": 12)", "6");
    MindOf(yard.bob).SetIsBusy(true);
    yard.player.PlaceAt(Yard::BeforeAnn);
    ASSERT_EQ(yard.StoryUntil("Pursuit"), "'cookSpotted1' Pursuit");
    // The decoy names Ann outright, so it is her pursuit that must turn it down and not the choice
    // of another watcher.
    yard.Get<NpcDecoy>("/Decoy").DrawAttention(yard.ann.Get<Npc::NpcProxy>());
    yard.Object("/Vase/Fallen").SetActive(true);
    yard.Step(2);
    yard.player.PlaceAt(Yard::FarAway);
    EXPECT_EQ(yard.StoryUntil("PursuitLostPlayer"), "PursuitLostPlayer");

    // Once she is no longer held as busy, the errand that had been waiting is taken up within a
    // step.
    MindOf(yard.ann).SetIsBusy(false);
    yard.Step();
    EXPECT_EQ(StateOf(yard.ann), "Main") << "the errand that fell due meanwhile";
}

TEST(Npc, CallForHelpTakesAPursuerOffTheChase)
{
    // The slow sprint keeps the chase from ending in a catch before the call for help arrives.
    Yard yard(R"("npcSprintSpeed": 0.1)");
    yard.player.PlaceAt(Yard::BeforeAnn);
    ASSERT_EQ(yard.StoryUntil("Pursuit"), "'cookSpotted1' Pursuit");
    MindOf(yard.bob).Context().OnNeedEnhancedPatrol();
    yard.RunFor(4);
    EXPECT_EQ(StateOf(yard.ann), "EnhancedPatrol");
    // The enhanced patrol is done at sprint speed, which is 0.1 in this act, and the pursuit's
    // music must have ended.
    EXPECT_FLOAT_EQ(yard.Get<NavigationAgent>("/Ann").Speed(), 0.1f);
    EXPECT_EQ(yard.music, "+-");
}

TEST(Npc, DecoyCallsTheNamedNpcOrTheFirstIdleOne)
{
    for (const bool isNamed : {true, false}) {
        Yard yard;
        // Ann comes first when nobody is named. In the first round she is idle, yet the decoy
        // names Bob. In the second she is busy and must be passed over. Both rounds therefore
        // expect Bob to go.
        MindOf(yard.ann).SetIsBusy(!isNamed);
        yard.Get<NpcDecoy>("/Decoy").DrawAttention(isNamed ? yard.bob.Get<Npc::NpcProxy>() : nullptr);
        EXPECT_EQ(StateOf(yard.ann) + " " + StateOf(yard.bob), "Work CheckDecoy");
    }
}

TEST(Npc, WalksAroundTheLeafOfAnOpenDoorAndIsHeardWalking)
{
    Yard yard;
    // The leaf already stands open when she sets out, so she has to walk around it instead of
    // opening the door.
    yard.door.Open();
    yard.RunFor(1);
    const auto& feet = yard.Get<AudioSource>("/Ann/Feet");
    EXPECT_FALSE(feet.IsPlaying());

    yard.Get<NpcDecoy>("/Decoy").DrawAttention();
    float nearest = Infinity;
    bool wasHeard = false;
    ASSERT_TRUE(yard.RunUntil([&] {
        // Measured one unit above her feet, to the nearest point of the leaf's collider. The
        // smallest distance over the whole walk is kept.
        const Vec3 chest = yard.ann.Position() + Axis::Up;
        nearest = std::min(nearest, glm::distance(chest, yard.Get<Collider>("/Door/Leaf").ClosestPoint(chest)));
        wasHeard = wasHeard || feet.IsPlaying();
        return chest.z < 3;
    }));
    EXPECT_GT(nearest, 0.2f);
    EXPECT_TRUE(wasHeard);
}

TEST(Npc, CatchFreezesEveryoneUntilTheReset)
{
    // The first patrol stage lasts just 0.1 seconds, so the story soon reaches the second stage,
    // in which both watchers take part.
    Yard yard(R"("patrolHasStageTwo": true, "patrolTime": 0.1, "patrolPhaseTwoTime": 9)");
    yard.Object("/Vase/Fallen").SetActive(true);
    ASSERT_EQ(yard.StoryUntil("EnhancedPatrol"), "'vase' AnomalyCheck Patrol 'cookHelp' EnhancedPatrol");
    // About 2.2 away, inside the 2.5 at which a standing player is noticed from any side, so it
    // does not matter which way she faces.
    yard.player.PlaceAt(yard.ann.Position() + Vec3(2, 0, 1));
    EXPECT_EQ(yard.StoryUntil("CaughtPlayer"), "'cookSpotted1' Pursuit 'cookCaught1' CaughtPlayer");

    yard.Step(2);
    ASSERT_EQ(yard.catches.size(), 1u);
    EXPECT_GT(yard.catches[0], 1) << "the line is longer than the clip";
    const Vec3 frozenAt = yard.bob.Position();
    // Longer than the 9 seconds of the second stage, so that an unfrozen Bob would have moved on
    // by now.
    yard.RunFor(15);
    EXPECT_EQ(StateOf(yard.ann) + " " + StateOf(yard.bob), "CaughtPlayer Main");
    EXPECT_EQ(yard.bob.Position(), frozenAt);
    EXPECT_TRUE(yard.Get<VirtualCamera>("/Ann/CatchCamera").IsEnabled());

    // The player is taken away before the reset, so that the watchers do not catch them again at
    // once.
    yard.player.PlaceAt(Yard::FarAway);
    yard.director.ResetNpc();
    EXPECT_FALSE(yard.Get<VirtualCamera>("/Ann/CatchCamera").IsEnabled());
}

TEST(Npc, TwoCatchesAtOnceCountAsOne)
{
    Yard yard;
    // Both stand one unit from the player, on either side, so both catch in the same moment but
    // may report it only once.
    yard.ann.SetPosition({-1, 0, -8});
    yard.bob.SetPosition({1, 0, -8});
    yard.player.PlaceAt({0, 0, -8});
    ASSERT_TRUE(yard.RunUntil([&] { return StateOf(yard.ann) == "CaughtPlayer"; }));
    ASSERT_EQ(StateOf(yard.bob), "CaughtPlayer");
    yard.RunFor(1);
    EXPECT_EQ(yard.catches.size(), 1u);
}

TEST(Npc, OpensADoorThatIsShutInItsFace)
{
    Yard yard;
    yard.door.Open();
    yard.RunFor(1);
    // She faces south with the door open in front of her, so she sees the player on the far side
    // and runs for the gap.
    yard.ann.SetPose({0, 0, 9}, AroundAxis(Axis::Up, 180));
    yard.player.PlaceAt({0, 0, 2.4f});
    ASSERT_TRUE(yard.RunUntil([&] { return yard.ann.Position().z < 6.6f; }));

    yard.door.Close();
    // The door is still closing when Open is called, and this call must be ignored. The door that
    // she meets further on is therefore really shut.
    yard.door.Open();
    EXPECT_FALSE(yard.door.Opened()) << "a moving door ignores the toggle";
    ASSERT_TRUE(yard.RunUntil([&] { return yard.ann.Position().z < 4.3f; }));
    EXPECT_TRUE(yard.door.Opened());
    EXPECT_TRUE(yard.RunUntil([&] { return !yard.catches.empty(); }, 2));
}

TEST(Npc, DoorShutOnAWatcherInItsDoorwayNeitherLetsHerThroughNorHoldsHerUp)
{
    const Vec3 south{-2, 0, -3};
    const Vec3 north{-2, 0, 10};
    const struct {
        const char* when;
        /// Until the door shuts: on her way south, or standing in the doorway itself.
        bool isWalking;
        float z;
        Vec3 sentTo;
    } cases[] = {
        {"as she steps into the doorway", true, 4.6f, south},
        {"as she steps under the lintel", true, 4.3f, south},
        {"through her, and she goes on", false, 4, south},
        {"through her, and she goes back", false, 4, north},
    };
    for (const auto& [when, isWalking, z, sentTo] : cases) {
        SCOPED_TRACE(when);
        Yard yard;
        yard.door.Open();
        yard.RunFor(1);
        yard.Object("/Decoy").SetPosition(sentTo);
        if (isWalking) {
            yard.Get<NpcDecoy>("/Decoy").DrawAttention();
            ASSERT_TRUE(yard.RunUntil([&] { return yard.ann.Position().z < z; }));
            yard.door.Close();
        } else {
            // Sets her at z = 4, in the plane of the wall, so that the leaf closes through the
            // place where she stands.
            yard.ann.SetPosition({0, 0, z});
            yard.Step();
            yard.door.Close();
            yard.RunFor(1);
            yard.Get<NpcDecoy>("/Decoy").DrawAttention();
        }

        const SceneObject& doorway = yard.Object("/Door");
        // The sign of the dot product with the doorway's forward direction tells on which side of
        // it she is.
        const auto isNorth = [&] { return glm::dot(yard.ann.Position() - doorway.Position(), doorway.Forward()) > 0; };
        bool wasNorth = isNorth();
        int passesWhileShut = 0;
        EXPECT_TRUE(yard.RunUntil(
            [&] {
                // The bool counts as 0 or 1, so the sum grows by one for each change of side that
                // happens while the door is not open. The old side is updated after the
                // comparison, since the other order would find no change at all.
                passesWhileShut += isNorth() != wasNorth && !yard.door.Opened();
                wasNorth = isNorth();
                return yard.AnnsDistanceTo("/Decoy") < 0.2f;
            },
            15))
            << "stuck";
        EXPECT_EQ(passesWhileShut, 0);
        yard.RunFor(2);
        EXPECT_FALSE(yard.door.Opened()) << "shut again behind her";
    }
}

TEST(Anomalies, KeyPutBackStaysOnItsHookEvenAfterADrop)
{
    Yard yard;
    const auto& place = yard.Get<Anomaly::AnomalyTrigger>("/Hook/Place");
    yard.player.PlaceAt({1.5f, 0, 2.9f});
    yard.player.Use("/Hook/Key");
    // The place is activated while its key is missing, and putting the key back must clear that.
    EXPECT_TRUE(place.IsActivated());

    // A dropped item lies loose in the world, no longer below the hook.
    auto& key = yard.Get<Inventory::InventoryComponent>("/Hook/Key");
    key.Drop({1.5f, 1, 3.3f});
    yard.RunFor(1);
    yard.player.Use("/Hook/Place");
    yard.RunFor(1);
    EXPECT_FALSE(place.IsActivated());
    EXPECT_TRUE(key.Object().IsActive());
    // The hook hangs at a height of 1.5, so the key must be back there and not where it was
    // dropped.
    EXPECT_NEAR(key.Object().Position().y, 1.5f, 0.001f);
}

TEST(Npc, MissingListsAreReportedAndDoNotCrash)
{
    const std::string objects = R"(
        {"name": "Mesh", "components": {"NavigationMesh": {"size": 12}}},
        {"name": "Decoy", "components": {"NpcDecoy": {}}},
        {"name": "Ann", "template": "Watchers/Watcher", "position": [0, 0, -4],
         "components": {"BehaviourComponent": {"npcPhrasesCollection": {}, "caughtPlayerAnimations": []}}},)";
    // The scene is first only checked, and each missing reference or empty list must be named in
    // the report.
    const std::string faults = FaultsOfScene(objects);
    for (const char* field :
         {"phrases", "mainPoint", "npcPointOfInterest", "patrolPoints", "endPatrol", "caughtPlayerAnimations"})
        EXPECT_NE(faults.find(field), std::string::npos) << field;

    // The same scene is then played all the way to a catch, with no phrases, patrol points or
    // catch animations to draw on.
    Game game(ListOf(IdleGameplay + objects), ActWith(R"("playerCheckInterval": 3, "fovDistance": 2)"));
    game.Get<NpcDecoy>("/Decoy").DrawAttention();
    EXPECT_TRUE(game.RunUntil([&] { return StateOf(game.Object("/Ann")) == "CaughtPlayer"; }));
    // A few more frames let the catch itself run on its empty lists.
    game.Step(5);
}
