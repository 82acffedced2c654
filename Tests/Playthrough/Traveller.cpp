/*
 * Carries out a story step by step with the player's own inputs and recovers when a watcher wins.
 * Insist wraps a deed in Narrate, which sets the deadline and words the errors, and in Attempt,
 * which deals with catches. AfterFrame watches while the deed runs and throws Caught out of the
 * middle of it; Attempt then sits through the catch and Insist begins the deed again. When the
 * attempts are used up, OutOfAttempts travels on to Persevere, which restarts the game and the
 * story. The walker exists from the first chore of a game until a restart.
 */
#include "Tests/Playthrough/Traveller.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/PlayerTask/PlayerTaskHandler.h"
#include "CodeBase/PlayerTask/TaskComponent.h"
#include "CodeBase/QuestsFlow/SceneQuest.h"
#include "Engine/Assets/AssetFiles.h"
#include "Engine/Core/Clock.h"
#include "Engine/Platform/AdManager.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Screen.h"
#include "Tests/Playthrough/Lookout.h"
#include "Tests/Support/Chores.h"
#include "Tests/Support/Pockets.h"
#include "Tests/Support/Widgets.h"

#include <fmt/core.h>

namespace Tests {
namespace {

using Engine::SceneObject;
using Engine::Vec3;

// Counted in the game's own seconds, and for the whole step, with its catches and repetitions.
constexpr float LongestStep = 900;
constexpr float LongestCutscene = 90;
constexpr float FadeSeconds = 1.5f;
constexpr int MostGames = 5;

Setup WithoutFixtures(Setup setup)
{
    // The capture copies the caller's function before the assignment replaces it, so the wrapper
    // does not call itself. The caller's changes come last and work on the list without the
    // fixtures.
    setup.adjust = [adjust = setup.adjust](Engine::Options& options) {
        std::erase(options.assetFolders, Engine::FindFolderNearProgram("Tests/Fixtures"));
        if (adjust)
            adjust(options);
    };
    return setup;
}

// Takes the name of one cutscene, or "Endings" for whichever is on.
bool IsInCutscene(std::string_view ending)
{
    return IsShown(fmt::format("{}/Overlay", ending));
}

} // namespace

Traveller::Traveller(Setup setup) : Game(FromTheStart{}, WithoutFixtures(setup)), _seed(setup.seed)
{
    Narrate("start the application", [&] {
        Await("the main menu", [] { return IsShown("MainMenuView/Play"); });
        RunFor(FadeSeconds);
    });
}

void Traveller::ChooseAct(Act act)
{
    Narrate("choose the act", [&] {
        Click(*this, "MainMenuView/SelectAct");
        // The enumerator's value is what gets chosen, 1 for MarketDay, so the order in Act
        // matters.
        Choose(*this, "Acts/Act", static_cast<int>(act));
        Click(*this, "Acts/Back");
    });
}

bool Traveller::ChooseNight()
{
    Narrate("choose the night", [&] {
        Click(*this, "NightToggle");
        RunFor(FadeSeconds);
    });
    return IsShown("NightToggle/Night");
}

void Traveller::Start()
{
    Narrate("start the game", [&] {
        Click(*this, "MainMenuView/Play");
        AwaitFirstChore();
    });
}

void Traveller::Persevere(const std::function<void(Traveller&)>& story)
{
    for (;;) {
        try {
            return story(*this);
        } catch (OutOfAttempts) {
            Narrate("try again", [&] {
                // Counts games begun, so the fifth loss gives up instead of starting a sixth.
                if (_games == MostGames)
                    throw std::runtime_error(fmt::format("the watchers have won {} games in a row", _games));
                Await("the ending's card", [] { return IsShown("WinnerView"); }, LongestCutscene);
                // Without a walker, AfterFrame and Whereabouts leave the player and the watchers
                // alone while the level restarts. The old floor plan goes with it.
                _walker.reset();
                Click(*this, "WinnerView/Restart");
                AwaitFirstChore();
            });
        }
    }
}

void Traveller::Do(const std::string& step, const Deed& deed)
{
    Insist(step, deed, nullptr);
}

void Traveller::Do(const std::string& step, const std::string& quest, const Deed& deed)
{
    // Looked up at each call. A quest that was completed just before a catch counts, and its deed
    // is not repeated.
    Insist(step, deed, [&] { return Get<CodeBase::QuestsFlow::SceneQuest>("/Quests/" + quest).IsCompleted(); });
}

void Traveller::Take(const std::string& item)
{
    // A taken item is recognised by its absence. Since the deed runs before that test, an item
    // missing from the start throws instead of passing for taken.
    const auto find = [&]() -> const SceneObject* {
        for (const auto& usable : Engine::World::Current().FindAll<CodeBase::Interactive::InteractiveObject>()) {
            if (usable->Object().Name() == item && usable->IsRunning())
                return &usable->Object();
        }
        return nullptr;
    };
    const auto take = [&] {
        if (!find())
            throw std::runtime_error(fmt::format("there is no {} in the level", item));
        Use(find()->Path());
    };
    Insist("take " + item, take, [&] { return !find(); });
}

void Traveller::GetCaughtBy(const std::string& watcher)
{
    Narrate("get caught by the " + watcher, [&] {
        Attempt([&] {
            if (IsAtChore())
                LeaveChore(*this);
            // Ends only by an exception: Caught from AfterFrame, or the deadline. The watcher
            // moves, so the way is planned again each round, and Step lets time pass even when
            // there is none.
            for (;; Step())
                _walker->HeadFor(Object("/Watchers/" + watcher).Position());
        });
    });
}

std::string Traveller::WatchEnding(const std::string& cutscene)
{
    Narrate("watch the ending", [&] {
        Await("the cutscene " + cutscene, [&] { return IsInCutscene(cutscene); });
        Await("the ending's card", [] { return IsShown("WinnerView"); }, LongestCutscene);
    });
    return TextOf("WinnerView/Number");
}

void Traveller::GoTo(Vec3 point)
{
    SlipAway();
    _walker->GoTo(point);
}

void Traveller::Linger(Vec3 point)
{
    SlipAway();
    _walker->GoTo(point);
    Await("an ending", [] { return IsInCutscene("Endings"); });
}

void Traveller::Use(std::string_view path)
{
    SlipAway();
    _walker->GoWithinReachOf(Object(path));
    player.Touch(Object(path));
}

void Traveller::Talk(std::string_view dialogue)
{
    constexpr float SecondsPerLine = 0.5f;
    Use(fmt::format("/Quests/Guest/{}", dialogue));
    // The first wait gives the dialogue time to appear, the later ones let each line change before
    // the next click.
    for (RunFor(SecondsPerLine); IsShown("DialogueView"); RunFor(SecondsPerLine))
        Click(*this, "DialogueView/Next");
    Await("the controls", [&] { return HasControl(); });
}

std::string Traveller::Chore() const
{
    return Service<CodeBase::PlayerTask::PlayerTaskHandler>().PlayerTask()->Object().Name();
}

std::string Traveller::Summary() const
{
    return fmt::format("seed {}: games {}, catches {}, seconds {:.0f}", _seed, _games, _catches, Engine::Time::Now());
}

void Traveller::AfterFrame()
{
    // Comes first, because dismissing a card runs frames of its own and the checks below should
    // see what they led to.
    DismissInterstitial();
    if (_walker) {
        for (const Vec3 place :
             {player.Position(), Object("/Watchers/Innkeeper").Position(), Object("/Watchers/Cook").Position()})
            _fingerprint = _fingerprint * 31 + std::hash<float>()(place.x + place.y + place.z);
    }
    // Held back outside an attempt, since SitThroughCatch runs frames while the watcher still has
    // the player.
    if (_isAtLarge && Lookout::Catcher())
        throw Caught();
    if (Engine::Time::Now() > _deadline)
        throw std::runtime_error(fmt::format("it is not done after {} seconds", LongestStep));
}

// The game stands still under the card, so whatever the hands were doing goes on unharmed.
void Traveller::DismissInterstitial()
{
    // The exchange is reached with an interstitial up and marks the work as begun. The taps below
    // run frames that call this again, and those inner calls return here.
    if (!IsAdUp() || Engine::AdManager::Current().Card() != Engine::AdType::Interstitial ||
        std::exchange(_isDismissingAd, true))
        return;
    while (IsAdUp()) {
        if (Engine::Device::IsMobile())
            hands.Tap(PointOn("AdScreen/Card"));
        else
            hands.Press(Engine::Key::Space);
    }
    _isDismissingAd = false;
}

void Traveller::Narrate(const std::string& step, const Deed& deed)
{
    _deadline = Engine::Time::Now() + LongestStep;
    // Caught and OutOfAttempts are no std::exception, so they pass through unworded to whoever
    // handles them.
    try {
        deed();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("Seed {}, step \"{}\": {}. The player is {}.", _seed, step, error.what(), Whereabouts()));
    }
}

bool Traveller::Attempt(const Deed& deed)
{
    try {
        _isAtLarge = true;
        deed();
        _isAtLarge = false;
        return true;
    } catch (Caught) {
        _isAtLarge = false;
        SitThroughCatch();
        return false;
    }
}

void Traveller::Insist(const std::string& step, const Deed& deed, const std::function<bool()>& isDone)
{
    Narrate(step, [&] {
        // A lost game is looked for before the quest, so a deed done just before the last catch
        // does not carry the story on into an ending.
        while (!Attempt(deed)) {
            if (IsInCutscene("PotsInnkeeper") || IsInCutscene("PotsCook"))
                throw OutOfAttempts();
            if (isDone && isDone())
                return;
        }
        // The deed ran to its end, so its quest gets one second to complete; otherwise the step
        // fails.
        if (isDone)
            Await("it to have an effect", isDone, 1);
    });
}

void Traveller::SitThroughCatch()
{
    ++_catches;
    // The deed was broken off at an arbitrary frame, perhaps in mid-stride or with a key held
    // down.
    player.SetWalking(false);
    hands.LetGo();
    Await("what comes of the catch", [] { return !Lookout::Catcher() || IsShown("LifeOffer"); }, LongestCutscene);
    if (IsShown("LifeOffer")) {
        const char* answer = takesExtraLife ? "LifeOffer/Yes" : "LifeOffer/No";
        Await(answer, [&] { return IsShown(answer); });
        Click(*this, answer);
        Await("what comes of the offer", [] { return !Lookout::Catcher(); }, LongestCutscene);
    }
    // Insist relies on this wait: by the time it looks for a lost game, the ending's cutscene is
    // already showing.
    Await("a chore or an ending", [] { return IsAtChore() || IsInCutscene("Endings"); });
}

void Traveller::AwaitFirstChore()
{
    Await("the first chore", IsAtChore, LongestCutscene);
    RunFor(FadeSeconds);
    // Made anew for each game, because its floor plan is built from where the player stands.
    _walker.emplace(*this);
    ++_games;
}

void Traveller::SlipAway()
{
    constexpr float HeadStart = 3;
    if (!IsAtChore())
        return;
    // A new Lookout each second, as a forecast is made from where the watchers are at that moment.
    while (Lookout().WillBeSeen(player.Position(), 0, HeadStart))
        RunFor(1);
    LeaveChore(*this);
}

void Traveller::Await(std::string_view what, const std::function<bool()>& condition, float seconds)
{
    if (!RunUntil(condition, seconds))
        throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

std::string Traveller::Whereabouts() const
{
    const std::string scene = fmt::format("in {}", Engine::World::Current().SceneKey());
    if (!_walker)
        return scene;
    const Vec3 place = player.Position();
    return fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}), carrying {}", scene, place.x, place.y, place.z, Pockets());
}

} // namespace Tests
