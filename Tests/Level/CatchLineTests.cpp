#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Endings/ISceneEndingHandler.h"
#include "CodeBase/Gameplay/SceneData/SceneDirector.h"
#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/NpcBehaviour/NpcDirector.h"
#include "CodeBase/NpcBehaviour/States/CaughtPlayerState.h"
#include "Tests/Support/Chores.h"
#include "Tests/Support/Counts.h"
#include "Tests/Support/Watchers.h"
#include "Tests/Support/Widgets.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Tests {
namespace {

/// Listens to every line that the player hears in the day scene until an ending begins, and keeps those that state a
/// count which is not true at that moment.
class Hearing : public Engine::Owner {
public:
    explicit Hearing(Game& game) : _game(game)
    {
        for (const auto& sender : Engine::World::Current().FindAll<CodeBase::Messages::MessageSender>())
            sender->OnSendMessage.Subscribe(this, [this](auto&, const auto& line, bool) { Hear(line.Text()); });
        game.Service<CodeBase::NpcBehaviour::NpcDirector>().OnPlayerCaught.Subscribe(
            this, [this](auto&, float) { ++catches; });
        game.First<CodeBase::Gameplay::SceneData::SceneDirector>().OnAdditionalLifeReceived.Subscribe(
            this, [this] { hasUsedTheExtraLife = true; });
        // The first chore has been announced by now.
        Hear(game.Message());
    }

    int catches = 0;
    bool hasUsedTheExtraLife = false;
    /// How many lines told the player the true count.
    int truths = 0;
    std::string untruths;

private:
    /// Which attempt of the act the player is on, or that the next catch ends the run.
    std::string Truth() const
    {
        if (hasUsedTheExtraLife)
            return Engine::LocalizedString("Hud", "lastChance").Text();
        Engine::LocalizedString attempt("Hud", "attempt");
        attempt.SetVariable("number", catches + 1);
        attempt.SetVariable("count",
                            _game.Service<CodeBase::Configs::ISettingsProvider>().DifficultyConfig().AttemptsCount());
        return attempt.Text();
    }

    void Hear(std::string text)
    {
        if (_game.Service<CodeBase::Endings::ISceneEndingHandler>().HasEndingStarted())
            return;
        const std::string said = text;
        if (const auto truth = text.find(Truth()); truth != std::string::npos) {
            text.erase(truth, Truth().size());
            ++truths;
        }
        if (!CountsIn(text).empty() || text.find('{') != std::string::npos)
            untruths += fmt::format("after {} catches: {}\n", catches, said);
    }

    Game& _game;
};

// A count in a line must hold in every act, whether or not the player goes on to take the extra life.
TEST(CatchLines, StateNoCountThatIsUntrueInAnyAct)
{
    for (const int act : {1, 2}) {
        for (const char* language : {"English", "German"}) {
            for (const bool takesTheExtraLife : {false, true}) {
                SCOPED_TRACE(fmt::format("act {}, {}, {}", act, language,
                                         takesTheExtraLife ? "with the extra life" : "without"));
                const TemporaryFolder profile;
                profile.Write("preferences.json", fmt::format(R"({{"DifficultySettings": "{{\"difficultyID\":{}}}",
                                              "LanguageSettings": "{{\"locale\":\"{}\"}}"}})",
                                                              act, language));
                Game game = Game::InScene("Scenes/Day", {.profile = &profile});
                const int attempts =
                    game.Service<CodeBase::Configs::ISettingsProvider>().DifficultyConfig().AttemptsCount();
                ASSERT_EQ(attempts, act == 1 ? 3 : 2);
                Hearing ears(game);

                for (bool isLast = false; !isLast;) {
                    ASSERT_TRUE(AwaitChore(game));
                    const int caught = ears.catches;
                    const char* catcher = caught % 2 ? "/Watchers/Cook" : "/Watchers/Innkeeper";
                    MindOf(game.Object(catcher)).Push<CodeBase::NpcBehaviour::States::CaughtPlayerState>();
                    ASSERT_TRUE(game.RunUntil([&] { return ears.catches > caught; }, 1));
                    if (ears.hasUsedTheExtraLife) {
                        isLast = true;
                    } else if (ears.catches < attempts) {
                        ASSERT_TRUE(game.RunUntil([&] { return game.IsAdUp(); }));
                        game.CloseAd();
                    } else {
                        ASSERT_TRUE(game.RunUntil([] { return IsShown("LifeOffer/No"); }));
                        Click(game, takesTheExtraLife ? "LifeOffer/Yes" : "LifeOffer/No");
                        if (takesTheExtraLife)
                            game.CloseAd();
                        isLast = !takesTheExtraLife;
                    }
                }
                EXPECT_TRUE(game.RunUntil([] { return IsShown("WinnerView"); }, 30));
                EXPECT_EQ(ears.untruths, "");
                EXPECT_EQ(ears.truths, attempts - 1 + (takesTheExtraLife ? 1 : 0)) << "once after each catch";
            }
        }
    }
}

} // namespace
} // namespace Tests
