#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/Gameplay/GameplayFlow.h"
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
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::Player::IPlayerStateHandler;

class SceneDirector : public testing::Test {
protected:
    void CaughtBy(std::string_view npc) { CatchPlayer(game, npc); }

    /// Sits through what follows a catch, and gives the name of the chore that the player is then at.
    std::string NextChore()
    {
        if (game.RunUntil([&] { return game.IsAdUp(); }, CatchSeconds + 1))
            game.CloseAd();
        return AwaitChore(game) ? CurrentChore() : "none";
    }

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

    std::string CurrentChore() const
    {
        const auto* chore = game.Service<CodeBase::PlayerTask::IPlayerTaskHandler>().CurrentTask();
        return chore ? chore->Object().Name() : "none";
    }

    std::string EndingReached()
    {
        return game.RunUntil([] { return IsShown("WinnerView"); }) ? TextOf("WinnerView/Number") : "none";
    }
    bool IsFading() const { return game.Service<CodeBase::SceneManagement::LoadingScreen>().Object().IsActive(); }

    /// From now on something that a catch has ended takes its time to close, and then gives the controls back.
    void LetAnActivityCloseAfter(float seconds)
    {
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

    Engine::Owner _activity;
};

TEST_F(SceneDirector, TheFirstChoreIsAnnouncedAtOnceAndEachCatchFadesToTheNext)
{
    EXPECT_EQ(CurrentChore(), "Bed1");
    EXPECT_FALSE(game.IsAdUp());
    EXPECT_EQ(game.Message(), Engine::LocalizedString("Watchers", "cookCheck1").Text());
    EXPECT_LT(glm::distance(game.Object("/Ann").Position(), game.Object("/Bed1/NpcSpot").Position()), 0.3f);
    ASSERT_TRUE(AwaitChore(game));
    EXPECT_GT(game.First<Engine::CameraBrain>().DefaultBlendTime(), 0);

    CaughtBy("/Bob");
    game.RunFor(CatchSeconds - 0.6f);
    EXPECT_FALSE(IsFading());
    game.RunFor(0.2f);
    EXPECT_TRUE(IsFading());
    game.RunFor(0.5f);
    EXPECT_TRUE(game.IsAdUp());

    EXPECT_EQ(NextChore(), "Bed2");
    EXPECT_FALSE(IsFading());
    EXPECT_LT(glm::distance(game.player.Position(), game.Object("/Bed2/PlayerSpot").Position()), 0.01f);
    LeaveChore(game);
    EXPECT_TRUE(game.HasControl());
    EXPECT_TRUE(IsShown("Crosshair") && IsShown("InventoryView") && IsShown("Buttons/Hint"));
}

TEST_F(SceneDirector, TheExtraLifeIsOfferedUntilItsAdIsWatchedAndOnlyOnce)
{
    UseUpTheAttempts("/Ann");
    Click(game, "LifeOffer/Yes");
    game.CloseAd(false);
    ASSERT_TRUE(IsShown("LifeOffer")) << "after an ad closed early";

    game.Object("/HouseAds").SetActive(false);
    Click(game, "LifeOffer/Yes");
    ASSERT_TRUE(IsShown("LifeOffer")) << "without an ad to show";
    EXPECT_FALSE(game.Object("/Heart").IsActive());
    game.Object("/HouseAds").SetActive(true);

    Click(game, "LifeOffer/Yes");
    game.CloseAd();
    EXPECT_TRUE(game.Object("/Heart").IsActive());
    EXPECT_EQ(NextChore(), "Bed3");
    LeaveChore(game);
    EXPECT_TRUE(game.HasControl());

    CaughtBy("/Bob");
    EXPECT_EQ(EndingReached(), "2/7");
}

TEST_F(SceneDirector, DecliningLeadsToTheCatchersEndingAndOnToAFreshStart)
{
    UseUpTheAttempts("/Ann");
    game.RunFor(1.9f);
    EXPECT_FALSE(IsShown("LifeOffer/No"));
    game.RunFor(0.2f);
    Click(game, "LifeOffer/No");

    EXPECT_EQ(EndingReached(), "1/7");
    EXPECT_TRUE(game.HasPointer());
    EXPECT_TRUE(dynamic_cast<CodeBase::Gameplay::GameplayFlow&>(game.Service<Engine::IEntryPoint>()).IsPaused());

    Click(game, "WinnerView/Restart");
    game.CloseAd();
    ASSERT_TRUE(game.RunUntilPlaying());
    EXPECT_EQ(CurrentChore(), "Bed1");
    EXPECT_FALSE(IsShown("WinnerView"));
}

TEST_F(SceneDirector, AnActivityThatClosesLateTakesThePointerFromNeitherTheChoreNorTheOffer)
{
    LetAnActivityCloseAfter(CatchSeconds + 1);
    ASSERT_TRUE(AwaitChore(game));

    for (const char* chore : {"Bed2", "Bed3"}) {
        CaughtBy("/Ann");
        EXPECT_EQ(NextChore(), chore);
        EXPECT_TRUE(game.HasPointer());
    }
    CaughtBy("/Ann");
    game.RunFor(CatchSeconds + 2);
    EXPECT_TRUE(IsShown("LifeOffer"));
    EXPECT_TRUE(game.HasPointer());
}

TEST_F(SceneDirector, AnEndingCallsOffTheNextChoreAndEveryLaterCatch)
{
    ASSERT_TRUE(AwaitChore(game));
    CaughtBy("/Ann");
    game.RunFor(CatchSeconds - 0.2f);
    ASSERT_TRUE(IsFading());

    game.Get<CodeBase::Cutscene::CutsceneStarter>("/Ending3").Play();
    CaughtBy("/Bob");

    EXPECT_EQ(EndingReached(), "3/7");
    EXPECT_EQ(CurrentChore(), "none");
    EXPECT_FALSE(IsFading());
    EXPECT_TRUE(game.HasPointer());
}

TEST(SceneDirectorData, TheCheckReportsMissingEndingsAnnouncersAndLines)
{
    const std::string faults = FaultsOfScene(SmallInn() + R"(
        {"name": "Pile", "template": "Chores/Wood"},
        {"name": "Cid", "template": "Fixtures/Warden", "arguments": {"post": "/Post", "errand": "/Post", "round": ["/Post"]}},)",
                                             SmallInnFiles());

    EXPECT_NE(faults.find("nobody announces /Pile"), std::string::npos) << faults;
    EXPECT_NE(faults.find("/Cid has no lose ending"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("/Ann"), std::string::npos) << faults;

    std::string mute = SmallInn();
    mute.replace(mute.find(R"("proxy": "/Ann")"), std::size(R"("proxy": "/Ann")") - 1, R"("proxy": "/Bob")");
    EXPECT_NE(FaultsOfScene(mute, SmallInnFiles()).find("/Bed1 has no line for /Ann"), std::string::npos);
}

} // namespace
} // namespace Tests
