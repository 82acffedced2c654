#pragma once

#include "Tests/Playthrough/Walker.h"
#include "Tests/Support/Game.h"

#include <optional>

namespace Tests {

enum class Act { QuietDay, MarketDay, FullHouse };

/// Someone who starts the shipped game and plays it with nothing but a mouse and keys, or fingers. The traveller reads
/// the scene to find the way, and changes nothing in it by any other means.
///
/// A story is told in steps. A step that a catch cuts short is begun again from the next chore; one that cannot be done
/// throws, naming the seed, the step and the place.
class Traveller : public Game {
public:
    using Deed = std::function<void()>;

    /// Starts the application and waits for the main menu.
    explicit Traveller(Setup setup);

    void ChooseAct(Act act);
    /// False if the menu refuses.
    bool ChooseNight();
    /// Presses Play, and sits through the intro and the announcement of the first chore.
    void Start();
    /// Tells the story, and again after a restart if the attempts run out on the way.
    void Persevere(const std::function<void(Traveller&)>& story);

    void Do(const std::string& step, const Deed& deed);
    /// The deed must complete that quest, which is named by its path below "/Quests".
    void Do(const std::string& step, const std::string& quest, const Deed& deed);
    /// Wherever it lies.
    void Take(const std::string& item);
    /// Makes straight for the watcher, until someone catches the player.
    void GetCaughtBy(const std::string& watcher);
    /// Sits through that cutscene below "/Endings". Gives the number on the card, such as "3/7".
    std::string WatchEnding(const std::string& cutscene);

    // What deeds are made of. Each first slips away from the chore, if one is under way.

    void GoTo(Engine::Vec3 point);
    /// Goes there and stays until an ending begins.
    void Linger(Engine::Vec3 point);
    void Use(std::string_view path);
    /// Hears the guest out.
    void Talk(std::string_view dialogue);

    /// The assigned chore's name below "/Chores".
    std::string Chore() const;
    /// How it has gone so far, in one line.
    std::string Summary() const;
    /// Differs between two runs if the player or a watcher was elsewhere in any frame.
    std::size_t Fingerprint() const { return _fingerprint; }

    bool takesExtraLife = true;

protected:
    void AfterFrame() override;

private:
    struct Caught {};
    struct OutOfAttempts {};

    void DismissInterstitial();

    /// Names the step that is under way in whatever goes wrong.
    void Narrate(const std::string& step, const Deed& deed);
    /// False if a catch cut it short.
    bool Attempt(const Deed& deed);
    void Insist(const std::string& step, const Deed& deed, const std::function<bool()>& isDone);
    void SitThroughCatch();
    void AwaitFirstChore();
    /// Leaves the chore once nobody is looking.
    void SlipAway();
    void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 10);
    std::string Whereabouts() const;

    std::uint64_t _seed;
    std::optional<Walker> _walker;
    double _deadline = Engine::Infinity;
    bool _isAtLarge = false;
    bool _isDismissingAd = false;
    int _catches = 0;
    int _games = 0;
    std::size_t _fingerprint = 0;
};

} // namespace Tests
