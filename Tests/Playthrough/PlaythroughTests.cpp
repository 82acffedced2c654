/*
 * Plays the game from the main menu to its endings and checks the number on each ending's card. A
 * story is a plain function over a Traveller; for each seed a new Traveller chooses the act,
 * starts and tells it. Deeds begin again after a catch, and the whole story after a lost game, so
 * a story must bear being told more than once. The remaining tests compare runs by fingerprint,
 * pin down the message of a failing step and run the program's own check from a shell.
 */
#include "Engine/Assets/AssetFiles.h"
#include "Tests/Playthrough/Traveller.h"
#include "Tests/Support/Chores.h"
#include "Tests/Support/Puzzles.h"
#include "Tests/Support/Shell.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

namespace Tests {
namespace {

/// Plays with seed 1, or with every seed of a range such as TIPTOE_SEEDS=1-50.
void ForEachSeed(const std::function<void(std::uint64_t)>& play)
{
    // Without the variable both stay 1, which gives a single run. "5-7" plays three seeds, while
    // "5" alone or "9-3" fails the assertion and plays none.
    unsigned first = 1;
    unsigned last = 1;
    const char* range = std::getenv("TIPTOE_SEEDS");
    ASSERT_TRUE(!range || (std::sscanf(range, "%u-%u", &first, &last) == 2 && first <= last))
        << "TIPTOE_SEEDS needs a range such as 1-50";
    // The counter is wider than the bounds, so a range that ends at the greatest unsigned still
    // comes to an end.
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // A seed that throws is reported under its trace, and the next one is still played.
        EXPECT_NO_THROW(play(seed));
    }
}

void Play(Traveller& traveller, Act act, void (*story)(Traveller&))
{
    // The act is picked on the main menu, so this has to come before Start leaves it.
    traveller.ChooseAct(act);
    traveller.Start();
    traveller.Persevere(story);
    fmt::print("{}\n", traveller.Summary());
}

void PlayEachSeed(Act act, void (*story)(Traveller&), Setup setup = {})
{
    ForEachSeed([&](std::uint64_t seed) {
        setup.seed = seed;
        Traveller traveller(setup);
        Play(traveller, act, story);
    });
}

void OutTheFront(Traveller& traveller)
{
    constexpr char Note[] = "/Quests/FrontGate/Note";
    // Kept outside the deeds because one reads it and a later one dials it. A retold story starts
    // with a blank code and reads the note again.
    LockCode code{};

    traveller.Take("KeyBow");
    traveller.Take("KeyBlade");
    traveller.Do("unlock the office", "FrontGate/OpenOffice", [&] { traveller.Use("/Doors/OfficeDoor/Leaf"); });
    // No quest tells whether the note was read, so the step repeats until the deed runs to its
    // end. The code is therefore set before the strongbox is tried.
    traveller.Do("read the note", [&] {
        traveller.Use(Note);
        code = ReadNote(traveller, Note);
    });
    traveller.Do("open the strongbox", "FrontGate/OpenStrongbox", [&] {
        traveller.Use("/Quests/FrontGate/Strongbox/Lock");
        DialCode(traveller, "/Quests/FrontGate/Strongbox", code);
    });
    traveller.Take("GateKey");
    traveller.Do("unlock the gate", "FrontGate/OpenGate", [&] { traveller.Use("/Doors/FrontGate/Leaf"); });
    traveller.Do("walk out", "FrontGate/Leave", [&] {
        // The planned walk may end up to half a metre from this point. The last stretch, to z =
        // -22, is walked straight on without a plan.
        traveller.GoTo({0, 0, -19});
        traveller.player.WalkTo({0, 0, -22});
    });
    EXPECT_EQ(traveller.WatchEnding("FrontGate"), "1/7");
}

void ByTheCartGate(Traveller& traveller)
{
    traveller.Do("hear the old guest out", "CartGate/MeetGuest", [&] { traveller.Talk("Errand"); });
    traveller.Take("Screwdriver");
    traveller.Do("bring him his tool", "CartGate/ReturnScrewdriver", [&] { traveller.Talk("Thanks"); });
    traveller.Do("take his lockpick", "CartGate/TakeLockpick", [&] { traveller.Use("/Quests/Guest/ToolRoll"); });
    traveller.Take("Crank");
    // Reaching the padlock and picking it are one deed, so a catch halfway through begins again
    // with the walk there.
    traveller.Do("pick the padlock", "CartGate/PickPadlock", [&] {
        traveller.Use("/Quests/CartGate/Padlock");
        PickLock(traveller);
    });
    traveller.Do("rewire the winch", "CartGate/MendWires", [&] {
        traveller.Use("/Quests/CartGate/Wires/Board");
        DrawWires(traveller, "/Quests/CartGate/Wires");
    });
    traveller.Take("OilCan");
    traveller.Do("crank the gate open", "CartGate/CrankWinch", [&] {
        traveller.Use("/Quests/CartGate/Winch");
        CrankWinch(traveller);
    });
    traveller.Do("walk out", "CartGate/Leave", [&] {
        traveller.GoTo({19, 0, -8});
        traveller.player.WalkTo({22, 0, -8});
    });
    EXPECT_EQ(traveller.WatchEnding("CartGate"), "2/7");
}

void PaidInFull(Traveller& traveller)
{
    // Start returns with the player already at a chore, so the deed begins with no walk.
    traveller.Do("whitewash the fence", [&] { PaintFence(traveller, "/Chores/Fence"); });
    EXPECT_EQ(traveller.WatchEnding("PaidInFull"), "3/7");
}

void MasterOfTheAxe(Traveller& traveller)
{
    traveller.Take("Whetstone");
    traveller.Do("sharpen the axe", "Axe/Sharpen", [&] { traveller.Use("/Quests/Axe/Grindstone"); });
    // The wood is the third chore, and only a catch brings the next one.
    while (traveller.Chore() != "Wood")
        traveller.GetCaughtBy("Cook");
    traveller.Do("chop the wood", [&] {
        // A catch leaves the player at the next chore. If the wood was already set by a catch
        // during the earlier steps, the player may have walked off since and must take it up
        // again.
        if (!IsAtChore()) {
            traveller.Use("/Chores/Wood");
            WaitForCloseUp(traveller);
        }
        ChopWood(traveller, "/Chores/Wood");
    });
    EXPECT_EQ(traveller.WatchEnding("MasterOfTheAxe"), "4/7");
}

void PotsForTheInnkeeper(Traveller& traveller)
{
    // Three attempts and the extra life, each ended by whoever has just set the chore.
    for (const char* watcher : {"Innkeeper", "Cook", "Innkeeper", "Innkeeper"})
        traveller.GetCaughtBy(watcher);
    // GetCaughtBy does not throw when the attempts run out, so Persevere sees no lost game to
    // restart and the ending can be watched.
    EXPECT_EQ(traveller.WatchEnding("PotsInnkeeper"), "5/7");
}

void PotsForTheCook(Traveller& traveller)
{
    // Must be set before the catch that brings the offer, since the answer is chosen then.
    // Refusing it makes two catches enough here.
    traveller.takesExtraLife = false;
    traveller.GetCaughtBy("Innkeeper");
    traveller.GetCaughtBy("Cook");
    EXPECT_EQ(traveller.WatchEnding("PotsCook"), "5/7");
}

void Midwinter(Traveller& traveller)
{
    // Each name serves three times: "Blue" gives the item OrnamentBlue, the hook
    // /Quests/Midwinter/Blue and the quest Midwinter/Blue/Hung.
    const std::string colors[] = {"Blue", "Red", "Gold"};
    for (const std::string& color : colors)
        traveller.Take("Ornament" + color);
    for (const std::string& color : colors) {
        const std::string hook = "Midwinter/" + color;
        traveller.Do("hang " + color, hook + "/Hung", [&] { traveller.Use("/Quests/" + hook); });
    }
    // Needs no quest, because Linger returns once an ending has begun and throws if none comes.
    traveller.Do("admire the fir", [&] { traveller.Linger({-10, 0, -3}); });
    EXPECT_EQ(traveller.WatchEnding("Midwinter"), "6/7");
}

void LanternNight(Traveller& traveller)
{
    for (const char* piece : {"Piece1", "Piece2", "Piece3", "Piece4"})
        traveller.Take(piece);
    traveller.Do("go to the lantern", [&] { traveller.Linger({0, 0, -5.5f}); });
    EXPECT_EQ(traveller.WatchEnding("LanternNight"), "7/7");
}

TEST(Playthrough, OutTheFront)
{
    PlayEachSeed(Act::MarketDay, OutTheFront);
}

TEST(Playthrough, ByTheCartGate)
{
    PlayEachSeed(Act::MarketDay, ByTheCartGate);
}

TEST(Playthrough, PaidInFull)
{
    PlayEachSeed(Act::MarketDay, PaidInFull);
}

TEST(Playthrough, MasterOfTheAxe)
{
    PlayEachSeed(Act::MarketDay, MasterOfTheAxe);
}

TEST(Playthrough, PotsForTheInnkeeper)
{
    PlayEachSeed(Act::MarketDay, PotsForTheInnkeeper);
}

TEST(Playthrough, PotsForTheCook)
{
    PlayEachSeed(Act::FullHouse, PotsForTheCook);
}

TEST(Playthrough, Midwinter)
{
    PlayEachSeed(Act::MarketDay, Midwinter);
}

TEST(Playthrough, LanternNightAfterAnEscapeAndARestart)
{
    ForEachSeed([](std::uint64_t seed) {
        // One profile for both games of a seed: the night is refused at first and granted after
        // the escape. The inner scope destroys the first game before the second opens the same
        // folder.
        const TemporaryFolder profile;
        {
            Traveller byDay({.profile = &profile, .seed = seed});
            ASSERT_FALSE(byDay.ChooseNight());
            Play(byDay, Act::MarketDay, OutTheFront);
        }
        Traveller byNight({.profile = &profile, .seed = seed});
        ASSERT_TRUE(byNight.ChooseNight());
        Play(byNight, Act::MarketDay, LanternNight);
    });
}

TEST(Playthrough, OutTheFrontByTouch)
{
    PlayEachSeed(Act::MarketDay, OutTheFront, {.phone = true});
}

TEST(Playthrough, ByTheCartGateByTouch)
{
    PlayEachSeed(Act::QuietDay, ByTheCartGate, {.phone = true});
}

TEST(Playthrough, TheSeedDecidesTheRun)
{
    const auto run = [](std::uint64_t seed) {
        Traveller traveller({.seed = seed});
        Play(traveller, Act::MarketDay, OutTheFront);
        return traveller.Fingerprint();
    };
    // Seed 8 runs between the two runs of 7, so anything that one game left behind for the next
    // would also show as a difference.
    const std::size_t first = run(7);
    EXPECT_NE(run(8), first);
    EXPECT_EQ(run(7), first);
}

TEST(Playthrough, WithoutTheGateKeyTheFrontGateRunSaysWhatIsMissing)
{
    const Engine::AssetFiles shipped({Engine::FindFolderNearProgram("Assets/Game")});
    std::string quests = shipped.Find("Quests/FrontGate")->Read();
    // Puts the switch just before the key's template, inside the same JSON object. If the text is
    // not there, the insertion throws, so the test cannot go on with an unchanged quest.
    quests.insert(quests.find(R"("template": "Items/GateKey")"), R"("active": false, )");

    Traveller traveller({.files = {{"Quests/FrontGate.json", quests}}, .seed = 3});
    // Persevere lets this error through, as it catches lost games alone. The expected text stops
    // at the minus sign of the player's x, which leaves the exact place and the pockets open.
    EXPECT_THAT(
        [&] { Play(traveller, Act::QuietDay, OutTheFront); },
        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
            R"(Seed 3, step "take GateKey": there is no GateKey in the level. The player is in Scenes/Day at (-)")));
}

TEST(Playthrough, TheShippedAssetsPassTheCheck)
{
    const TemporaryFolder profile;
    const ShellResult run = RunShell("tiptoe --check --profile " + profile.Path());
    EXPECT_EQ(run.status, 0) << run.output;
}

} // namespace
} // namespace Tests
