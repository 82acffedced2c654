#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Tests/Playthrough/Lookout.h"
#include "Tests/Playthrough/Traveller.h"
#include "Tests/Support/Chores.h"
#include "Tests/Support/Watchers.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

// How long someone who has never played stays free on market day after sneaking off the first chore, and what they are
// told on the way. It takes a few seconds a seed:
//
//     tiptoe-newcomer 1-30
namespace Tests {
namespace {

using Engine::Vec3;

constexpr float MostSeconds = 600;
constexpr char Watchers[][20] = {"/Watchers/Innkeeper", "/Watchers/Cook"};

/// Whether the player could see someone standing there, nothing but distance aside.
bool IsInView(Game& game, Vec3 feet)
{
    const Vec3 eye = game.player.Eye().Position();
    const Vec3 head = feet + Vec3(0, 1.6f, 0);
    return !Engine::PhysicsWorld::Current().CastRay({eye, head - eye}, glm::distance(eye, head),
                                                    Engine::LayerMask::Named("Default") |
                                                        Engine::LayerMask::Named("Door"));
}

/// Whether the player can see a watcher near enough to matter.
bool SeesAWatcher(Game& game)
{
    constexpr float Far = 12;
    return std::ranges::any_of(Watchers, [&](const char* npc) {
        const Vec3 at = game.Object(npc).Position();
        return GroundDistance(at, game.player.Position()) < Far && IsInView(game, at);
    });
}

/// What happened between sneaking off and the first catch, in seconds since "Sneak off".
struct Outing {
    double caught = -1;
    double firstCheck = -1;
    double lastWarning = -1;
    std::string warning;
    /// What was said from the catch until the next chore could be worked on.
    std::vector<std::string> afterwards;
};

/// The game as the newcomer takes it in, frame by frame: a watcher who sets off to look at the chore or gives chase
/// says so, and that is a warning.
class Diary : public Traveller {
public:
    explicit Diary(std::uint64_t seed) : Traveller({.seed = seed}) {}

    /// At the click on "Sneak off".
    void Open()
    {
        _start = Engine::Time::Now();
        _isOpen = true;
    }

    double Since() const { return Engine::Time::Now() - _start; }
    bool WasCheckHeard() const { return outing.firstCheck >= 0; }

    Outing outing;

private:
    void AfterFrame() override
    {
        if (_isOpen && outing.caught >= 0 && !IsAtChore()) {
            if (const std::string line = Message();
                !line.empty() && std::ranges::find(outing.afterwards, line) == outing.afterwards.end())
                outing.afterwards.push_back(line);
        }
        if (_isOpen && outing.caught < 0) {
            for (std::size_t npc = 0; npc < std::size(Watchers); ++npc) {
                const std::string state = StateOf(Object(Watchers[npc]));
                if (state == _states[npc])
                    continue;
                _states[npc] = state;
                if (state == "CheckPlayer" && outing.firstCheck < 0)
                    outing.firstCheck = Since();
                if (state == "CheckPlayer" || state == "Pursuit") {
                    outing.lastWarning = Since();
                    outing.warning = Message();
                }
                if (state == "CaughtPlayer")
                    outing.caught = Since();
            }
        }
        Traveller::AfterFrame();
    }

    double _start = 0;
    bool _isOpen = false;
    std::string _states[std::size(Watchers)];
};

/// Someone who has just sneaked off and looks round the inn and its yard: goes from one place to the next by the
/// shortest way, stops there to look about, and minds the watchers only so far as not to walk into one in plain view.
/// They neither hide nor crouch and never run from anyone. With `heedsChecks` they go back to the chore when they hear
/// that someone is coming to look at it.
class Newcomer {
public:
    Newcomer(Diary& game, std::uint64_t seed, bool heedsChecks)
        : _game(game), _walker(game), _random(seed), _heedsChecks(heedsChecks)
    {
    }

    Outing Wander()
    {
        bool isBackAtWork = false;
        while (!IsCaught() && _game.Since() < MostSeconds) {
            if (isBackAtWork)
                _game.Step();
            else if (_heedsChecks && _game.WasCheckHeard())
                isBackAtWork = GoBackToWork();
            else
                Explore();
        }
        if (!IsCaught())
            return _game.outing;
        _game.player.SetWalking(false);
        static_cast<void>(_game.RunUntil(IsAtChore, 60));
        return _game.outing;
    }

private:
    bool IsCaught() const { return _game.outing.caught >= 0; }

    void Explore()
    {
        constexpr float SecondsToGetThere = 40;
        constexpr float TooNear = 4;
        const Vec3 place = Somewhere();
        const double giveUp = Engine::Time::Now() + SecondsToGetThere;
        while (GroundDistance(_game.player.Position(), place) > 1.3f && Engine::Time::Now() < giveUp && !IsCaught() &&
               !(_heedsChecks && _game.WasCheckHeard())) {
            if (IsInTheWay(place, TooNear))
                break;
            const Vec3 before = _game.player.Position();
            if (_game.HasControl())
                _walker.HeadFor(place);
            if (GroundDistance(before, _game.player.Position()) < 0.01f)
                _game.Step();
        }
        _game.player.SetWalking(false);
        LookAbout();
    }

    /// A watcher in plain view, near, and nearer to the place than the player is.
    bool IsInTheWay(Vec3 place, float near) const
    {
        const Vec3 feet = _game.player.Position();
        return std::ranges::any_of(Watchers, [&](const char* npc) {
            const Vec3 at = _game.Object(npc).Position();
            return GroundDistance(at, feet) < near && GroundDistance(at, place) < GroundDistance(feet, place) &&
                   IsInView(_game, at);
        });
    }

    /// Turns round slowly where they stand.
    void LookAbout()
    {
        const int looks = 2 + static_cast<int>(_random.Next(4));
        float yaw = _random.Range(0, 360);
        for (int look = 0; look < looks && !IsCaught() && !(_heedsChecks && _game.WasCheckHeard()); ++look, yaw += 90) {
            const float radians = glm::radians(yaw);
            const Vec3 eye = _game.player.Eye().Position();
            if (_game.HasControl())
                _game.player.LookAt(eye + Vec3(std::sin(radians), 0, std::cos(radians)) * 5.0f);
            _game.RunFor(1.5f);
        }
    }

    /// As straight as they came.
    bool GoBackToWork()
    {
        const std::string chore = "/Chores/" + _game.Chore();
        const Vec3 spot = _game.Object(chore).Position();
        while (GroundDistance(_game.player.Position(), spot) > 2.5f && !IsCaught() && _game.Since() < MostSeconds) {
            const Vec3 before = _game.player.Position();
            if (_game.HasControl())
                _walker.HeadFor(spot);
            if (GroundDistance(before, _game.player.Position()) < 0.01f)
                _game.Step();
        }
        if (IsCaught() || !_game.HasControl())
            return false;
        _game.player.SetWalking(false);
        _game.player.Use(chore);
        return _game.RunUntil(IsAtChore, 3);
    }

    /// Anywhere open to a guest and away from the watchers: half the time in the inn, upstairs or down, else in the
    /// yard.
    Vec3 Somewhere()
    {
        constexpr float AwayFromWatchers = 8;
        const auto isAway = [&](Vec3 spot) {
            return std::ranges::none_of(Watchers, [&](const char* npc) {
                return GroundDistance(_game.Object(npc).Position(), spot) < AwayFromWatchers;
            });
        };
        for (;;) {
            const bool indoors = _random.Next(2) == 0;
            const Vec3 wish = indoors ? Vec3(_random.Range(-7, 7), 3 * _random.Next(2), _random.Range(2, 12))
                                      : Vec3(_random.Range(-19, 19), 0, _random.Range(-19, 19));
            const bool isInOffice = wish.y == 0 && wish.x > -7.5f && wish.x < -2.5f && wish.z > 7.5f && wish.z < 12.5f;
            const bool isInShed = wish.x > 12.5f && wish.z > -4.5f && wish.z < 0.5f;
            if (const auto spot = Engine::NavigationWorld::Current().Sample(wish, 0.2f);
                spot && !isInOffice && !isInShed && GroundDistance(*spot, _game.player.Position()) > 4 && isAway(*spot))
                return *spot;
        }
    }

    Diary& _game;
    Walker _walker;
    Engine::RandomGenerator _random;
    bool _heedsChecks;
};

/// Nobody sneaks off under the Innkeeper's nose: the newcomer works on until he has walked off out of sight.
void WaitForTheirBacks(Game& game)
{
    constexpr float MostSeconds = 60;
    for (const double end = Engine::Time::Now() + MostSeconds; SeesAWatcher(game) && Engine::Time::Now() < end;)
        game.RunFor(1);
}

std::string Figures(std::vector<double> seconds)
{
    if (seconds.empty())
        return "none";
    std::ranges::sort(seconds);
    const std::size_t middle = seconds.size() / 2;
    const double median = seconds.size() % 2 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
    return fmt::format("median {:.0f} s, range {:.0f} to {:.0f} s, {} runs", median, seconds.front(), seconds.back(),
                       seconds.size());
}

void Measure(unsigned first, unsigned last, bool heedsChecks)
{
    fmt::print("The newcomer {} the check.\n", heedsChecks ? "heeds" : "ignores");
    std::vector<double> toCatch;
    std::vector<double> warningToCatch;
    int free = 0;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        Diary diary(seed);
        diary.ChooseAct(Act::MarketDay);
        diary.Start();
        WaitForTheirBacks(diary);
        diary.Open();
        LeaveChore(diary);
        const Outing outing = Newcomer(diary, seed, heedsChecks).Wander();
        fmt::print("seed {:3}: caught {:4.0f} s, check {:4.0f} s, last warning {:4.0f} s \"{}\"; then \"{}\"\n", seed,
                   outing.caught, outing.firstCheck, outing.lastWarning, outing.warning,
                   fmt::join(outing.afterwards, "\" \""));
        std::fflush(stdout);
        if (const std::string errors = diary.TakeErrors(); !errors.empty())
            throw std::runtime_error(fmt::format("seed {}: the game logged errors:\n{}", seed, errors));
        if (outing.caught < 0) {
            ++free;
            continue;
        }
        toCatch.push_back(outing.caught);
        if (outing.lastWarning >= 0)
            warningToCatch.push_back(outing.caught - outing.lastWarning);
    }
    fmt::print("From \"Sneak off\" to the first catch: {}; free after {:.0f} s: {}\n", Figures(toCatch), MostSeconds,
               free);
    fmt::print("From the last warning to that catch: {}\n\n", Figures(warningToCatch));
}

} // namespace
} // namespace Tests

int main(int argc, char** argv)
{
    unsigned first = 0;
    unsigned last = 0;
    const bool isHeedingOnly = argc == 3 && std::strcmp(argv[2], "--heeds-checks") == 0;
    const bool isIgnoringOnly = argc == 3 && std::strcmp(argv[2], "--ignores-checks") == 0;
    if ((argc != 2 && !isHeedingOnly && !isIgnoringOnly) || std::sscanf(argv[1], "%u-%u", &first, &last) != 2 ||
        first > last) {
        std::fprintf(stderr,
                     "usage: %s FIRST-LAST [--ignores-checks | --heeds-checks]\n"
                     "Plays a newcomer on market day with each seed from FIRST to LAST, once ignoring and once\n"
                     "heeding a watcher who sets off to check the chore, and prints how long each stayed free.\n",
                     argv[0]);
        return 2;
    }
    try {
        if (!isHeedingOnly)
            Tests::Measure(first, last, false);
        if (!isIgnoringOnly)
            Tests::Measure(first, last, true);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
