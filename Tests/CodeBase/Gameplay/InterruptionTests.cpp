/*
 * Interrupts activities at different moments and checks that the player ends up free and can do
 * them again. A Trial is a game with one activity: its constructor leaves the first chore and
 * brings the activity to the wanted phase. One interruption method then runs and plays on through
 * ads, endings or new chores. Finally ExpectToBeFreeAndToDoItAgain looks for leftovers and goes
 * through the activity once more, unless it has been solved. The parameterized test combines four
 * moments with six interruptions for each entry of Activities.
 */
#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/HideAndSeek/IHideAndSeekSystem.h"
#include "CodeBase/PlayerTask/IPlayerTaskHandler.h"
#include "CodeBase/PlayerTask/TaskComponent.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/PostVolume.h"
#include "Tests/Support/Chores.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/SmallInn.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using Engine::Key;
using Engine::Vec3;

/// Long enough for any activity to open or close.
constexpr float SettleSeconds = 1.5f;

// The pastimes stand five units apart along X, and `place` in Activities repeats these positions,
// so both have to change together. The guest's dialogue has a single node, so one click on Next
// ends it.
constexpr char Pastimes[] = R"(
    {"template": "Fixtures/Workshop", "position": [-10, 0, 0]},
    {"template": "Props/Wardrobe", "position": [-15, 0, 1.8], "rotation": [0, 180, 0]},
    {"name": "Keyhole", "position": [-20, 1.4, 1.5], "components": {"BoxCollider": {"size": 0.2}, "InteractiveObject": {},
        "VirtualCamera": {"enabled": false}, "LookAtPointComponent": {"virtualCamera": "."}}},
    {"name": "Guest", "position": [-25, 1.4, 1.5], "components": {"BoxCollider": {"size": 0.2}, "InteractiveObject": {},
        "AudioSource": {}, "MessageSender": {}, "DialogueStarter": {"container": {"type": "DialogueContainer",
            "startNode": {"dialogueNodeID": 1, "table": "Lines", "key": 1, "actorKey": 9}}}}},)";

/// What a watched ad gives while an activity is open.
enum class Reward { Hint, Solution, Ending };

struct Activity {
    const char* name;
    /// What is used to open it; null for the assigned chore.
    const char* object;
    /// Where the player stands for that, along the X axis.
    float place;
    /// The button that closes it; null if a click anywhere does.
    const char* exit;
    Reward reward = Reward::Hint;
};

// Entries without a reward give a Hint, the default of the field.
const Activity Activities[] = {
    {"Inspection", "/Shop/Note/Sheet", -10, "InspectionView/Close"},
    {"Lock", "/Shop/Box/Lock", -10, "InspectionView/Close", Reward::Solution},
    {"Dialogue", "/Guest", -25, "DialogueView/Next"},
    {"Hiding", "/Wardrobe/LeftDoor", -15, nullptr},
    {"LookAtPoint", "/Keyhole", -20, "InspectionView/Close"},
    {"Chore", nullptr, 0, "Controls/Leave", Reward::Ending},
    {"Wires", "/Shop/Wires/Board", -10, "WireDrawingView/Exit", Reward::Solution},
    {"BarGame", "/Shop/Padlock", -10, "StopTheBarMiniGameView/Exit"},
    {"BarGameWithZones", "/Shop/Winch", -10, "StopTheBarMiniGameView2/Exit"},
};

// Opening is the moment right after use and Closing the one right after the exit, both before any
// further time runs. Open means that SettleSeconds have passed.
enum class Phase { Opening, Open, Closing };

/// One activity under the real director, brought to the phase in which it is to be interrupted. Each interruption is
/// played on until the player is free again.
class Trial : public Game {
public:
    Trial(const Activity& activity, Phase phase, bool phone)
        : Game(ListOf(SmallInn() + Pastimes), {.files = SmallInnFiles(), .phone = phone}),
          _activity(activity),
          _phase(phase)
    {
        LeaveNewChore();
        ReachPhase();
    }

    /// The first two lead to the next chore, and the third to the offer of an extra life.
    void Catches()
    {
        // The activity is brought back to its phase after both of these catches, so the third one
        // interrupts it as well.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Catch();
            ASSERT_TRUE(RunUntil([this] { return IsAdUp(); }));
            CloseAd();
            LeaveNewChore();
            ReachPhase();
        }
        Catch();
        ASSERT_TRUE(RunUntil([] { return IsShown("LifeOffer"); }));
        EXPECT_TRUE(HasPointer());
        Click(*this, "LifeOffer/Yes");
        CloseAd();
        LeaveNewChore();
    }

    void Settings()
    {
        hands.Press(Key::Escape);
        RunFor(SettleSeconds);
        EXPECT_TRUE(HasPointer());
        Click(*this, "SettingsView/Close");
        CloseAd();
        GoOn();
    }

    void SkippedAd()
    {
        hands.Press(Key::H);
        // An ad that is not watched to the end earns nothing, so even a lock or a chore simply
        // goes on.
        CloseAd(false);
        GoOn();
    }

    void WatchedAd()
    {
        // Read before the ad starts, because the ad may end the activity and with it the sign of a
        // special reward. A lock that is already closing may no longer show it; then only a hint
        // is due.
        const auto reward = IsShown("HUD/SpecialReward") ? _activity.reward : Reward::Hint;
        EXPECT_TRUE(reward == _activity.reward || _phase == Phase::Closing);
        hands.Press(Key::H);
        CloseAd();
        switch (reward) {
        case Reward::Hint:
            GoOn();
            break;
        case Reward::Solution:
            EXPECT_TRUE(IsSolved());
            break;
        case Reward::Ending:
            RestartAfterEnding();
            break;
        }
    }

    void Ending()
    {
        Get<CodeBase::Cutscene::CutsceneStarter>("/Ending3").Play();
        RestartAfterEnding();
    }

    void LeavingTheScene()
    {
        hands.Press(Key::Escape);
        // The scene under test stands in for the menu, so it comes up afresh.
        Click(*this, "SettingsView/MainMenu");
        ASSERT_TRUE(RunUntilPlaying());
        LeaveNewChore();
    }

    void ExpectToBeFreeAndToDoItAgain()
    {
        ExpectFree();
        // A solved lock or wire board is not opened a second time, so being free is all that is
        // left to check.
        if (IsSolved())
            return;
        Open();
        FinishOpenActivity();
        ExpectFree();
    }

private:
    bool IsSolved() const { return Object("/Shop/Solved").IsActive(); }
    bool IsHidden() const { return Service<CodeBase::HideAndSeek::IHideAndSeekSystem>().IsPlayerHidden(); }

    void Open()
    {
        if (_activity.object) {
            player.PlaceAt({_activity.place, 0, 0});
            player.Use(_activity.object);
        } else {
            // The chore is assigned during play, so its place and object are asked for at the time
            // of use. There must be one by then, which LeaveNewChore ensures by waiting for it.
            const auto& chore = *Service<CodeBase::PlayerTask::IPlayerTaskHandler>().PlayerTask();
            player.PlaceAt(chore.PlayerTaskPosition().Position());
            player.Use(chore.Object().Path());
        }
        EXPECT_TRUE(HasPointer()) << "it has not opened";
    }

    // Hiding has no exit button, so a tap anywhere ends it.
    void Close() { _activity.exit ? Click(*this, _activity.exit) : player.Tap(); }

    void ReachPhase()
    {
        Open();
        if (_phase != Phase::Opening)
            RunFor(SettleSeconds);
        // No time runs after this, so the interruption meets the activity while it is still on its
        // way out.
        if (_phase == Phase::Closing)
            Close();
    }

    void Catch()
    {
        CatchPlayer(*this, "/Bob");
        RunFor(1);
        ExpectNothingOpen();
    }

    void FinishOpenActivity()
    {
        RunFor(SettleSeconds);
        EXPECT_TRUE(HasPointer());
        EXPECT_FALSE(IsShown("InventoryView"));
        // Without an exit button to look for, hiding is recognized by the state of the hide and
        // seek system.
        ASSERT_TRUE(_activity.exit ? IsShown(_activity.exit) : IsHidden());
        Close();
    }

    /// After something that only lay over the activity.
    void GoOn()
    {
        // A closing activity finishes by itself and has no exit left to click.
        if (_phase != Phase::Closing)
            FinishOpenActivity();
    }

    // A new chore opens by itself and would cover the activity under test, so it is awaited and
    // left first. The ASSERT returns only from this helper, and the caller goes on after a
    // failure.
    void LeaveNewChore()
    {
        ASSERT_TRUE(AwaitChore(*this));
        EXPECT_TRUE(HasPointer());
        LeaveChore(*this);
    }

    void RestartAfterEnding()
    {
        RunFor(SettleSeconds);
        ExpectNothingOpen();
        EXPECT_FALSE(IsShown("InventoryView") || IsShown("HUD/HintView")) << "over the cutscene";
        ASSERT_TRUE(RunUntil([] { return IsShown("WinnerView"); }));
        EXPECT_TRUE(HasPointer());
        Click(*this, "WinnerView/Restart");
        CloseAd();
        ASSERT_TRUE(RunUntilPlaying());
        LeaveNewChore();
    }

    void ExpectNothingOpen()
    {
        EXPECT_FALSE(_activity.exit ? IsShown(_activity.exit) : IsHidden());
        EXPECT_FALSE(IsShown("HUD/SpecialReward"));
        EXPECT_FALSE(Get<Engine::PostVolume>("/Gameplay/InspectionFade").IsEnabled());
        // The view has to be back at the player's eye; a greater distance means that a camera of
        // the activity is still in charge.
        EXPECT_LT(glm::distance(Engine::Camera::Main()->Object().Position(), player.Eye().Position()), 0.1f);
    }

    void ExpectFree()
    {
        // Gives a closing activity time to finish before anything is checked.
        RunFor(SettleSeconds);
        ExpectNothingOpen();
        EXPECT_TRUE(HasControl());
        EXPECT_TRUE(IsShown("InventoryView") && IsShown("HUD/HintView"));

        // Away from the object, where nothing stands in the way.
        const Vec3 forward = player.Eye().Forward();
        // Steps half a unit backwards. The height is dropped before normalizing, so looking up or
        // down does not shorten the step.
        EXPECT_TRUE(player.WalkTo(player.Position() - 0.5f * glm::normalize(Vec3(forward.x, 0, forward.z))));
    }

    // Held by reference, so the activity must outlive the trial, as the test parameter does.
    const Activity& _activity;
    Phase _phase;
};

class Interruptions : public testing::TestWithParam<Activity> {};

TEST_P(Interruptions, LeaveThePlayerFreeToDoItAgain)
{
    const struct {
        const char* name;
        Phase phase;
        bool phone = false;
    } moments[] = {
        {"opening", Phase::Opening},
        {"open", Phase::Open},
        {"open on a phone", Phase::Open, true},
        {"closing", Phase::Closing},
    };
    const std::pair<const char*, void (Trial::*)()> interruptions[] = {
        {"catches", &Trial::Catches},        {"the settings", &Trial::Settings},
        {"a skipped ad", &Trial::SkippedAd}, {"a watched ad", &Trial::WatchedAd},
        {"an ending", &Trial::Ending},       {"leaving the scene", &Trial::LeavingTheScene},
    };
    for (const auto& [moment, phase, phone] : moments) {
        for (const auto& [interruption, interrupt] : interruptions) {
            SCOPED_TRACE(fmt::format("{} while {}", interruption, moment));
            // A new game for each combination, so that nothing left by one interruption can affect
            // the next.
            Trial trial(GetParam(), phase, phone);
            (trial.*interrupt)();
            trial.ExpectToBeFreeAndToDoItAgain();
        }
    }
}

// Found by GoogleTest through the namespace of Activity and used below to name the tests. The
// names must therefore be unique and contain no spaces or punctuation.
void PrintTo(const Activity& activity, std::ostream* out)
{
    *out << activity.name;
}

INSTANTIATE_TEST_SUITE_P(EachActivity, Interruptions, testing::ValuesIn(Activities), testing::PrintToStringParamName());

} // namespace
} // namespace Tests
