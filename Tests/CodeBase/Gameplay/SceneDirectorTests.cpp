/*
 * Plays whole rounds of the game, from a chore through a catch, a fade and an ad to the next
 * chore, the extra life offer or an ending. The SceneDirector fixture does this in the small inn
 * with its chores, where the third catch brings the offer. ChorelessLevel builds its own scene and
 * configuration with two attempts, to check that a catch puts the player and the watchers back
 * where they began. The last test feeds broken scenes to the data check and looks for the faults
 * it reports.
 */
#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/Gameplay/GameplayFlow.h"
#include "CodeBase/NpcBehaviour/NpcDirector.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/PlayerTask/IPlayerTaskHandler.h"
#include "CodeBase/PlayerTask/TaskComponent.h"
#include "CodeBase/SceneManagement/LoadingScreen.h"
#include "Engine/Cameras/CameraBrain.h"
#include "Tests/Support/Chores.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/SmallInn.h"
#include "Tests/Support/Watchers.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::Player::IPlayerStateHandler;

// Holds the inn and the steps that the tests share. NextChore carries a test over a catch, and
// UseUpTheAttempts repeats that until the offer is up. The tests compare names, with "none"
// standing for a chore or an ending that did not come.
class SceneDirector : public testing::Test {
protected:
    void CaughtBy(std::string_view npc) { CatchPlayer(game, npc); }

    /// Sits through what follows a catch, and gives the name of the chore that the player is then at.
    std::string NextChore()
    {
        // If no ad comes up, the wait runs out and the chore is awaited all the same, so this also
        // works before the first catch.
        if (game.RunUntil([&] { return game.IsAdUp(); }, CatchSeconds + 1))
            game.CloseAd();
        return AwaitChore(game) ? CurrentChore() : "none";
    }

    // Three catches in all: two by Ann in the loop and the last by the given watcher, whose ending
    // follows if the offer is declined. A failed ASSERT here leaves only this method, not the test
    // that called it.
    void UseUpTheAttempts(std::string_view lastCatcher)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            NextChore();
            CaughtBy("/Ann");
        }
        NextChore();
        CaughtBy(lastCatcher);
        ASSERT_TRUE(game.RunUntil([] { return IsShown("LifeOffer"); }));
    }

    // Asks the service afresh on each call, so it also works after a restart.
    std::string CurrentChore() const
    {
        const auto* chore = game.Service<CodeBase::PlayerTask::IPlayerTaskHandler>().CurrentTask();
        return chore ? chore->Object().Name() : "none";
    }

    // The number is shown with the total, so the third of seven endings reads "3/7".
    std::string EndingReached()
    {
        return game.RunUntil([] { return IsShown("WinnerView"); }) ? TextOf("WinnerView/Number") : "none";
    }
    // The loading screen's object is active for as long as the screen is faded, so its state
    // stands for the fade.
    bool IsFading() const { return game.Service<CodeBase::SceneManagement::LoadingScreen>().Object().IsActive(); }

    /// From now on something that a catch has ended takes its time to close, and then gives the controls back.
    void LetAnActivityCloseAfter(float seconds)
    {
        // Each catch starts its own delayed close, so a test with several catches gets one after
        // each of them.
        game.Service<CodeBase::Player::IPlayerHandler>().OnPlayerCaught.Subscribe(
            &_activity, [this, seconds] { CloseAfter(_activity, game.Service<IPlayerStateHandler>(), seconds); });
    }

    Game game{ListOf(SmallInn()), {.files = SmallInnFiles()}};

private:
    static Engine::Task<> CloseAfter(Engine::Owner&, IPlayerStateHandler& state, float seconds)
    {
        co_await Engine::Seconds(seconds);
        state.SetUiState(false);
    }

    // Owns the subscription above. It is declared after game and so destroyed before it, while the
    // services of the game still exist.
    Engine::Owner _activity;
};

TEST_F(SceneDirector, TheFirstChoreIsAnnouncedAtOnceAndEachCatchFadesToTheNext)
{
    EXPECT_EQ(CurrentChore(), "Bed1");
    EXPECT_FALSE(game.IsAdUp());
    EXPECT_EQ(game.Message(), Engine::LocalizedString("Watchers", "cookCheck1").Text());
    // Ann is at the bed from the first moment and does not have to walk there.
    EXPECT_LT(glm::distance(game.Object("/Ann").Position(), game.Object("/Bed1/NpcSpot").Position()), 0.3f);
    ASSERT_TRUE(AwaitChore(game));
    EXPECT_GT(game.First<Engine::CameraBrain>().DefaultBlendTime(), 0);

    CaughtBy("/Bob");
    // The steps add up around CatchSeconds: no fade at 0.6 seconds before it, a fade at 0.4 before
    // it, and the ad at 0.1 after it.
    game.RunFor(CatchSeconds - 0.6f);
    EXPECT_FALSE(IsFading());
    game.RunFor(0.2f);
    EXPECT_TRUE(IsFading());
    game.RunFor(0.5f);
    EXPECT_TRUE(game.IsAdUp());

    // The ad is up already, so NextChore only has to close it and wait for the chore.
    EXPECT_EQ(NextChore(), "Bed2");
    EXPECT_FALSE(IsFading());
    EXPECT_LT(glm::distance(game.player.Position(), game.Object("/Bed2/PlayerSpot").Position()), 0.01f);
    // The chore holds the controls, so the player has to leave it before the HUD of free play can
    // be checked.
    LeaveChore(game);
    EXPECT_TRUE(game.HasControl());
    EXPECT_TRUE(IsShown("Crosshair") && IsShown("InventoryView") && IsShown("Buttons/Hint"));
}

TEST_F(SceneDirector, TheExtraLifeIsOfferedUntilItsAdIsWatchedAndOnlyOnce)
{
    UseUpTheAttempts("/Ann");
    Click(game, "LifeOffer/Yes");
    // Passing false closes the ad before its end, which must not earn the life; the offer has to
    // stay for another try.
    game.CloseAd(false);
    ASSERT_TRUE(IsShown("LifeOffer")) << "after an ad closed early";

    // Switching this object off leaves the game with no ad to show. It is switched on again below,
    // or the last try could not succeed.
    game.Object("/HouseAds").SetActive(false);
    Click(game, "LifeOffer/Yes");
    ASSERT_TRUE(IsShown("LifeOffer")) << "without an ad to show";
    EXPECT_FALSE(game.Object("/Heart").IsActive());
    game.Object("/HouseAds").SetActive(true);

    Click(game, "LifeOffer/Yes");
    game.CloseAd();
    EXPECT_TRUE(game.Object("/Heart").IsActive());
    // The last catch took the player away from Bed3, so the extra life leads back to that chore
    // and not to a new one.
    EXPECT_EQ(NextChore(), "Bed3");
    LeaveChore(game);
    EXPECT_TRUE(game.HasControl());

    // The life is spent now, so this catch leads straight to Bob's ending with no second offer.
    CaughtBy("/Bob");
    EXPECT_EQ(EndingReached(), "2/7");
}

TEST_F(SceneDirector, DecliningLeadsToTheCatchersEndingAndOnToAFreshStart)
{
    UseUpTheAttempts("/Ann");
    // The button to decline appears about two seconds after the offer: it is missing at 1.9 and
    // there at 2.1. UseUpTheAttempts returns as soon as the offer shows, so the time counts from
    // there.
    game.RunFor(1.9f);
    EXPECT_FALSE(IsShown("LifeOffer/No"));
    game.RunFor(0.2f);
    Click(game, "LifeOffer/No");

    EXPECT_EQ(EndingReached(), "1/7");
    EXPECT_TRUE(game.HasPointer());
    // The cast is to a reference, so it throws if the entry point is of another type.
    EXPECT_TRUE(dynamic_cast<CodeBase::Gameplay::GameplayFlow&>(game.Service<Engine::IEntryPoint>()).IsPaused());

    Click(game, "WinnerView/Restart");
    // Restarting brings up an ad, and play begins again only once that is closed.
    game.CloseAd();
    ASSERT_TRUE(game.RunUntilPlaying());
    EXPECT_EQ(CurrentChore(), "Bed1");
    EXPECT_FALSE(IsShown("WinnerView"));
}

TEST_F(SceneDirector, AnActivityThatClosesLateTakesThePointerFromNeitherTheChoreNorTheOffer)
{
    // The late close asks for the UI state to end a second after CatchSeconds, when the chore or
    // the offer may already need the pointer.
    LetAnActivityCloseAfter(CatchSeconds + 1);
    ASSERT_TRUE(AwaitChore(game));

    for (const char* chore : {"Bed2", "Bed3"}) {
        CaughtBy("/Ann");
        EXPECT_EQ(NextChore(), chore);
        EXPECT_TRUE(game.HasPointer());
    }
    CaughtBy("/Ann");
    // Runs a second past the late close, so that the checks below see what it has done.
    game.RunFor(CatchSeconds + 2);
    EXPECT_TRUE(IsShown("LifeOffer"));
    EXPECT_TRUE(game.HasPointer());
}

TEST_F(SceneDirector, AnEndingCallsOffTheNextChoreAndEveryLaterCatch)
{
    ASSERT_TRUE(AwaitChore(game));
    CaughtBy("/Ann");
    // This falls inside the fade, after the catch has taken effect but before the next chore has
    // begun.
    game.RunFor(CatchSeconds - 0.2f);
    ASSERT_TRUE(IsFading());

    game.Get<CodeBase::Cutscene::CutsceneStarter>("/Ending3").Play();
    // Bob's catch comes during the ending and must change nothing: the number below stays 3/7 and
    // does not become his 2/7.
    CaughtBy("/Bob");

    EXPECT_EQ(EndingReached(), "3/7");
    EXPECT_EQ(CurrentChore(), "none");
    EXPECT_FALSE(IsFading());
    EXPECT_TRUE(game.HasPointer());
}

/// A level without chores, of two attempts. The player starts south of the watchers, behind their backs and out of
/// their reach. Ann works where she stands; Bob, if he is there, sets off for a post further north.
class ChorelessLevel : public Game, public Engine::Owner {
public:
    static constexpr Engine::Vec3 Start{0, 0, -10};
    static constexpr Engine::Vec3 AnnsPlace{-4, 0, 8};
    static constexpr Engine::Vec3 BobsPlace{4, 0, 4};

    // The interval is text because it is pasted into the JSON as it stands, so it must read as a
    // number. The default of 999 seconds keeps the checks out of tests that are not about them.
    // Game is the first base and is complete before the body runs, so its services can be used
    // here.
    explicit ChorelessLevel(bool withBob, const std::string& checkInterval = "999")
        : Game(ListOf(Objects(withBob)), {.files = Files(checkInterval)})
    {
        Service<CodeBase::NpcBehaviour::NpcDirector>().OnPlayerCaught.Subscribe(
            this, [this](auto& npc, float) { catchers.push_back(npc.Object().Name()); });
    }

    /// Steps into Ann's view, and waits until she has caught the player.
    [[nodiscard]] bool GetCaughtByAnn()
    {
        // The count is taken first, so only a new catch ends the wait and an earlier one does not.
        const std::size_t before = catchers.size();
        // Three units north of Ann is well within the fovDistance of 8 set in Files. The turn of
        // 180 degrees makes the player face south, towards her.
        player.PlaceAt(AnnsPlace + Engine::Vec3(0, 0, 3), 180);
        return RunUntil([&] { return catchers.size() > before; });
    }

    /// Sits through the fade to black and the ad that follow a catch, up to the moment when the screen begins to clear.
    [[nodiscard]] bool AwaitTheNextRound()
    {
        if (!RunUntil([&] { return IsAdUp(); }, CatchSeconds + 1))
            return false;
        CloseAd();
        // A single frame lets the new round take hold, while the watchers have had no time to walk
        // away from their places.
        Step();
        return true;
    }

    std::vector<std::string> catchers;

private:
    // Static, like Files, because both run to make the arguments of the base, before this object's
    // own members exist. The pieces of text end in a comma so that they can be joined in any
    // number before ListOf takes them. Doubled braces are fmt's way to write a single one.
    static std::string Objects(bool withBob)
    {
        std::string objects = fmt::format(
            R"({{"name": "Gameplay", "template": "Level/Gameplay", "arguments": {{
                "spawnPosition": [{}, {}, {}], "spawnRotation": [0, 0, 0],
                "loseData": [{{"npc": "/Ann", "cutsceneStarter": "/Ending1"}}{}]}}}},
            {{"components": {{"NavigationMesh": {{"size": [40, 4, 40]}}}}}},
            {{"name": "Ann", "template": "Fixtures/Warden", "position": [{}, {}, {}],
              "arguments": {{"post": "/AnnsPost", "errand": "/AnnsPost", "round": ["/West", "/East"]}}}},
            {{"name": "AnnsPost", "position": [{}, {}, {}], "components": {{"NpcPointOfInterest": {{"duration": 999}}}}}},
            {{"name": "West", "position": [-8, 0, 10]}}, {{"name": "East", "position": [8, 0, 10]}},)",
            Start.x, Start.y, Start.z, withBob ? R"(, {"npc": "/Bob", "cutsceneStarter": "/Ending2"})" : "",
            AnnsPlace.x, AnnsPlace.y, AnnsPlace.z, AnnsPlace.x, AnnsPlace.y, AnnsPlace.z);
        // Bob's post is about 8 units from his place, from (4, 4) to (6, 12), so he is on his way
        // for a while after the start.
        if (withBob) {
            objects += fmt::format(R"(
            {{"name": "Bob", "template": "Fixtures/Warden", "position": [{}, {}, {}],
              "arguments": {{"post": "/BobsPost", "errand": "/BobsPost", "round": ["/East"]}}}},
            {{"name": "BobsPost", "position": [6, 0, 12], "components": {{"NpcPointOfInterest": {{"duration": 999}}}}}},)",
                                   BobsPlace.x, BobsPlace.y, BobsPlace.z);
        }
        // Both endings are made even when Bob is absent; loseData then names only the first.
        for (const int number : {1, 2}) {
            objects += fmt::format(R"({{"name": "Ending{0}", "children": [{{"name": "Overlay"}}], "components": {{
                "Director": {{}}, "CutsceneStarter": {{"_localizedTimeline": "Curtains/long"}},
                "CutsceneEnding": {{"endingKey": "Hud/ending", "endingSprite": "Pictures/Endings/1",
                                    "endingNumber": {0}, "cutseneHud": "Overlay"}}}}}},)",
                                   number);
        }
        return objects;
    }

    static std::map<std::string, std::string> Files(const std::string& checkInterval)
    {
        auto files = SmallInnFiles();
        // Puts a single difficulty in this file's place, so its two attempts and its short
        // detection distances are the ones that apply.
        files["Configs/DifficultyConfigsRepository.json"] =
            R"({"type": "DifficultyConfigsRepository", "difficulties": [{"difficultyID": 1, "name": "Acts/marketName",
                "description": "Acts/marketDescription", "attemptsCount": 2, "playerCheckInterval": )" +
            checkInterval + R"(, "patrolTime": 20, "patrolHasStageTwo": false, "standingDetectionRadius": 2,
                "sittingDetectionRadius": 1, "fovDistance": 8}]})";
        return files;
    }
};

TEST(ChorelessLevel, EachCatchStartsTheRoundOverAndCostsOneAttempt)
{
    for (const bool withBob : {false, true}) {
        SCOPED_TRACE(withBob ? "Ann and Bob" : "Ann alone");
        ChorelessLevel level(withBob);
        if (withBob) {
            Engine::SceneObject& bob = level.Object("/Bob");
            // Bob has to be clearly away from his place before the catch, or finding him there
            // afterwards would not show that he was put back.
            ASSERT_TRUE(level.RunUntil([&] { return glm::distance(bob.Position(), ChorelessLevel::BobsPlace) > 2; }));
        }

        ASSERT_TRUE(level.GetCaughtByAnn());
        ASSERT_TRUE(level.AwaitTheNextRound());
        EXPECT_LT(glm::distance(level.player.Position(), ChorelessLevel::Start), 0.05f);
        // GetCaughtByAnn turned the player south, so looking north again shows that the rotation
        // is restored as well as the position.
        EXPECT_GT(level.player.Eye().Forward().z, 0.99f);
        EXPECT_LT(glm::distance(level.Object("/Ann").Position(), ChorelessLevel::AnnsPlace), 0.05f);
        if (withBob)
            EXPECT_LT(glm::distance(level.Object("/Bob").Position(), ChorelessLevel::BobsPlace), 0.05f);

        // The player stands at the start for six seconds without being caught again, so the old
        // catch has left no pursuit behind.
        level.RunFor(6);
        EXPECT_EQ(level.catchers, std::vector<std::string>{"Ann"});
        EXPECT_FALSE(IsShown("LifeOffer"));

        // One attempt is left: the next catch is the act's last.
        ASSERT_TRUE(level.GetCaughtByAnn());
        EXPECT_TRUE(level.RunUntil([] { return IsShown("LifeOffer"); }, CatchSeconds + 1));
        EXPECT_EQ(level.catchers.size(), 2u);
    }
}

TEST(ChorelessLevel, WatchersComeLookingAtEachCheck)
{
    ChorelessLevel level(false, "4");
    const Engine::SceneObject& ann = level.Object("/Ann");
    // The check is due after 4 seconds, so 5 leave room for it; the patrol then begins within 3
    // more and goes first to West, the first stop of her round.
    ASSERT_TRUE(level.RunUntil([&] { return StateOf(ann) == "CheckPlayer"; }, 5));
    EXPECT_EQ(level.Message(), Engine::LocalizedString("Watchers", "cookCheck1").Text());
    EXPECT_TRUE(level.RunUntil([&] { return StateOf(ann) == "Patrol"; }, 3));
    EXPECT_TRUE(level.RunUntil([&] { return glm::distance(ann.Position(), level.Object("/West").Position()) < 0.3f; }));
}

TEST(SceneDirectorData, TheCheckReportsMissingEndingsAnnouncersAndLines)
{
    // Adds a chore that no watcher announces and a watcher without an ending to an inn that is
    // otherwise complete. Ann must not be named, which shows that the check reports only what is
    // lacking.
    const std::string faults = FaultsOfScene(SmallInn() + R"(
        {"name": "Pile", "template": "Chores/Wood"},
        {"name": "Cid", "template": "Fixtures/Warden", "arguments": {"post": "/Post", "errand": "/Post", "round": ["/Post"]}},)",
                                             SmallInnFiles());

    EXPECT_NE(faults.find("nobody announces /Pile"), std::string::npos) << faults;
    EXPECT_NE(faults.find("/Cid has no lose ending"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("/Ann"), std::string::npos) << faults;

    std::string mute = SmallInn();
    // Changes the first line that belongs to Ann into one for Bob. The size of a literal counts
    // its closing null, hence the minus one. If the text is not found, replace throws, so a change
    // to the inn cannot pass unnoticed.
    mute.replace(mute.find(R"("proxy": "/Ann")"), std::size(R"("proxy": "/Ann")") - 1, R"("proxy": "/Bob")");
    EXPECT_NE(FaultsOfScene(mute, SmallInnFiles()).find("/Bed1 has no line for /Ann"), std::string::npos);
}

} // namespace
} // namespace Tests
