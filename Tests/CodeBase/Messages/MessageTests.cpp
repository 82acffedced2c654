/*
 * Checks how a spoken line reaches the screen, the ear and the face, and when it disappears again.
 * The tests share the string, audio and animation tables from WithLines, in which "loud" has a
 * voice and a clip and "mute" has text alone. Lines are sent through a MessageSender, either the
 * guest's, which is set up as dialogue, or the player's own thoughts, and are then read back from
 * two separate HUD boxes.
 */
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Hud/MessageView.h"
#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::Messages::MessageSender;

constexpr char Speaker[] = R"([{"name": "Guest", "children": [{"name": "Mouth"}], "components": {
    "AudioSource": {}, "Animator": {}, "MessageSender": {"audioSource": ".", "animator": ".", "isDialogue": true, "speaker": "Talk/guest"}}}])";

Setup WithLines()
{
    // The tables belong together by name: Talk holds the text, TalkAudio the voice and
    // TalkAnimation the clip, joined by the entry's key. The clip stretches the guest's Mouth to 4
    // along y, which makes a playing animation easy to detect.
    return {.files = {
                {"Strings/Talk.json", R"({"type": "StringTable", "entries": {
            "loud": {"en": "Hello!", "de": "Hallo!"}, "mute": {"en": "Hm.", "de": "Hm."},
            "guest": {"en": "Guest", "de": "Gast"}}})"},
                {"Strings/TalkAudio.json",
                 R"({"type": "AssetTable", "entries": {"loud": {"en": "Fixtures/Tone", "de": "Fixtures/Tone"}}})"},
                {"Strings/TalkAnimation.json",
                 R"({"type": "AssetTable", "entries": {"loud": {"en": "Gape", "de": "Gape"}}})"},
                {"Gape.json", R"({"type": "AnimationClip", "tracks": [{"path": "Mouth", "scale": [[0, 1, 4, 1]]}]})"}}};
}

TEST(SpokenLine, IsShownHeardAndMouthedForAsLongAsItsVoice)
{
    Game game(Speaker, WithLines());
    auto& guest = game.Get<MessageSender>("/Guest");
    const float length = Engine::AssetLibrary::Current().Load<Engine::AudioClip>("Fixtures/Tone")->Length();

    guest.SaySinglePhrase({"Talk", "loud"});
    // Stops 0.1 seconds short of the voice's end. The 0.2 seconds run further down then carry the
    // game just past it, when the line must be gone.
    game.RunFor(length - 0.1f);
    EXPECT_EQ(TextOf("HUD/DialogueMessage/Line"), "Hello!");
    EXPECT_FALSE(IsShown("HUD/Message"));
    EXPECT_EQ(guest.AudioDuration(), length);
    EXPECT_EQ(game.Object("/Guest/Mouth").LocalScale().y, 4);

    game.RunFor(0.2f);
    EXPECT_EQ(game.Message(), "");
    EXPECT_EQ(guest.AudioDuration(), 0);
}

TEST(SpokenLine, ThePlayerSpeaksWithItsOwnVoiceAndANewLineRestartsTheTime)
{
    Game game("[]", WithLines());
    auto& thoughts = game.Get<MessageSender>("/Gameplay/Thoughts");

    thoughts.SaySinglePhrase({"Talk", "loud"});
    game.Step();
    EXPECT_TRUE(game.First<CodeBase::Player::Components::PlayerCharacter>().MessageSource().IsPlaying());

    thoughts.SaySinglePhrase({"Talk", "mute"});
    // This line has no voice to set its length. It must still be up 1.9 seconds after it was said
    // and gone by 2.1, counted from this line and not from the one it replaced.
    game.RunFor(1.9f);
    EXPECT_EQ(TextOf("HUD/Message/Line"), "Hm.");
    game.RunFor(0.2f);
    EXPECT_EQ(game.Message(), "");
}

// The player's thoughts come up while someone faces the player, so each line says whose it is.
TEST(SpokenLine, NamesItsSpeakerButAnItemsNameStandsAlone)
{
    Game game(Speaker, WithLines());
    game.Get<MessageSender>("/Guest").SaySinglePhrase({"Talk", "loud"});
    // Sent before a frame has passed since the guest's line, so both boxes must be filled at once
    // without one pushing out the other.
    game.Get<MessageSender>("/Gameplay/Thoughts").SaySinglePhrase({"Talk", "mute"});
    game.Step();
    EXPECT_EQ(TextOf("HUD/DialogueMessage/Speaker"), "Guest");
    EXPECT_EQ(TextOf("HUD/Message/Speaker"), Engine::LocalizedString("Speakers", "you").Text());
    EXPECT_EQ(TextOf("HUD/Message/Line"), "Hm.");

    // Goes straight to the view without a MessageSender, so there is no speaker to name and the
    // label must be hidden.
    game.Service<CodeBase::Hud::HudProxy>().MessageView().ShowMessage("Mug", 1);
    game.Step();
    EXPECT_EQ(TextOf("HUD/Message/Line"), "Mug");
    EXPECT_FALSE(IsShown("HUD/Message/Speaker"));
}

} // namespace
} // namespace Tests
