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

/// Keeps what the player hears in the day scene from each catch up to the next chore's announcement: the catcher's
/// line, and the announcement that sends them to work. Those are the lines that a count of the catches would fit.
class Hearing : public Engine::Owner {
public:
    explicit Hearing(Game& game) : _game(game)
    {
        for (const auto& sender : Engine::World::Current().FindAll<CodeBase::Messages::MessageSender>())
            sender->OnSendMessage.Subscribe(this, [this](auto&, const auto& line, bool) { Hear(line); });
        game.Service<CodeBase::NpcBehaviour::NpcDirector>().OnPlayerCaught.Subscribe(
            this, [this](auto&, float) { ++catches; });
        game.First<CodeBase::Gameplay::SceneData::SceneDirector>().OnAdditionalLifeReceived.Subscribe(
            this, [this] { hasUsedTheExtraLife = true; });
    }

    /// From now until the next chore is announced.
    void Listen() { _isListening = true; }

    int catches = 0;
    bool hasUsedTheExtraLife = false;
    int announcements = 0;
    /// The lines that state a count, or show a variable left unfilled, with the catches before each.
    std::string counts;

private:
    void Hear(const Engine::LocalizedString& line)
    {
        if (!_isListening || _game.Service<CodeBase::Endings::ISceneEndingHandler>().HasEndingStarted())
            return;
        const std::string text = line.Text();
        if (!CountsIn(text).empty() || text.find('{') != std::string::npos)
            counts += fmt::format("after {} catches: {}\n", catches, text);
        if (line.Table() == "Chores") {
            ++announcements;
            _isListening = false;
        }
    }

    Game& _game;
    bool _isListening = false;
};

// How many catches are left depends on the act and on the extra life, and a recorded voice cannot say a count that is
// filled in when the line is shown; so the lines around a catch state none, in any act, with or without the extra life.
TEST(CatchLines, StateNoCount)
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
                    ears.Listen();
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
                EXPECT_EQ(ears.counts, "");
                EXPECT_EQ(ears.announcements, attempts - 1 + (takesTheExtraLife ? 1 : 0)) << "one after each catch";
            }
        }
    }
}

} // namespace
} // namespace Tests
