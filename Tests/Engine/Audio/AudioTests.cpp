/*
 * Plays a one-second tone from small scenes and judges it in two ways: by what the source says of
 * itself, and by what a listening helper measures at the output. One text helper supplies a scene
 * with a listener and a speaker, to which each test adds its own fields. The last two tests turn
 * to failures: one starts the audio system without a sound card in a separate process, the other
 * loads damaged files.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Clock.h"
#include "Engine/Platform/AtomicFile.h"
#include "Tests/Support/Ears.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// One second of a 400 Hz sine in stereo.
constexpr const char* Tone = "Fixtures/Tone";
constexpr float ToneHertz = 400;
constexpr float ToneLoudness = 0.3536f;

// The fields follow a comma, so at least one must be given. Doubled braces are fmt's way of
// writing one.
std::string Speaker(std::string_view fields)
{
    return fmt::format(R"([{{"name": "Ears", "components": {{"AudioListener": {{}}}}}},
                           {{"name": "Speaker", "components": {{"AudioSource": {{"clip": "{}", {}}}}}}}])",
                       Tone, fields);
}

TEST(Audio, PlayingFollowsTheFrameClockWithOrWithoutAnOutput)
{
    for (const auto output : {AudioSystem::Output::None, AudioSystem::Output::Loopback}) {
        // At pitch 2 the one-second clip lasts 0.5 seconds. 0.25 + 0.2 is still inside, another
        // 0.1 is past the end; the paused second must not count, and game time standing still must
        // not hold the sound.
        Tests::Stage stage(Speaker(R"("pitch": 2)"));
        AudioSystem::Current().SwitchTo(output);
        auto& source = stage.First<AudioSource>();
        EXPECT_FLOAT_EQ(source.Clip()->Length(), 1);
        EXPECT_NO_THROW(static_cast<Asset&>(*source.Clip()).Check());
        EXPECT_FALSE(source.IsPlaying());

        Time::SetScale(0);
        source.PlayOneShot(source.Clip());
        stage.RunFor(0.25f);
        stage.App().SetPaused(true);
        stage.RunFor(1);
        stage.App().SetPaused(false);
        stage.RunFor(0.2f);
        EXPECT_TRUE(source.IsPlaying());
        stage.RunFor(0.1f);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(Audio, MixerLevelsChangeWhatIsHeard)
{
    const char* mixerText =
        R"({"type": "AudioMixer", "parameters": {"All": "Master", "Tunes": "Music", "Bangs": "Sfx"}})";
    Tests::Stage stage(Speaker(R"("group": "Music", "loop": true, "playOnStart": true)"),
                       {.files = {{"Mixer.json", mixerText}}});
    Tests::Ears ears(stage);
    const auto mixer = AssetLibrary::Current().Load<AudioMixer>("Mixer");

    // Levels stay set from one case to the next. -6.02 decibels is a factor of 0.5, so Tunes and
    // All together give 0.25; when Tunes returns to 0, the half from All remains.
    const struct {
        const char* parameter;
        float decibels, share;
    } cases[] = {
        {"Bangs", -80, 1}, {"Tunes", -6.02f, 0.5f}, {"All", -6.02f, 0.25f}, {"Tunes", -80, 0}, {"Tunes", 0, 0.5f}};
    for (const auto& [parameter, decibels, share] : cases) {
        EXPECT_TRUE(mixer->SetParameter(parameter, decibels));
        // With a share of 0 the margin is 0 too, so -80 decibels must give true silence.
        EXPECT_NEAR(ears.Listen().Loudness(), share * ToneLoudness, share * 0.02f) << parameter << ' ' << decibels;
    }
    EXPECT_FALSE(mixer->SetParameter("Other", 0));
}

TEST(Audio, LoopHasNoGapAndPitchChangesTheNote)
{
    Tests::Stage stage(Speaker(R"("loop": true, "playOnStart": true)"));
    Tests::Ears ears(stage);
    EXPECT_NEAR(ears.Listen(3).hertz, ToneHertz, 1);
    // Changes the sound already playing, without another Play: 400 Hz becomes 600.
    stage.First<AudioSource>().SetPitch(1.5f);
    EXPECT_NEAR(ears.Listen(3).hertz, 1.5f * ToneHertz, 1);
}

TEST(Audio, PositionalSoundComesFromItsSideAndFadesWithDistance)
{
    Tests::Stage stage(Speaker(R"("loop": true, "playOnStart": true, "positional": true, "maxDistance": 20)"));
    Tests::Ears ears(stage);
    SceneObject& speaker = stage.Object("/Speaker");

    speaker.SetPosition({2, 0, 0});
    const auto near = ears.Listen();
    EXPECT_GT(near.right, 2 * near.left);

    // Turned by 150 degrees, the listener has the speaker, still on the positive x side, on its
    // left.
    stage.Object("/Ears").SetRotation(FromEuler({0, 150, 0}));
    speaker.SetPosition({10, 0, 0});
    const auto far = ears.Listen();
    EXPECT_GT(far.left, 2 * far.right);
    EXPECT_LT(far.Loudness(), near.Loudness() / 3);

    speaker.SetPosition({21, 0, 0});
    EXPECT_EQ(ears.Listen().Loudness(), 0);
}

TEST(Audio, EveryWayOfEndingASoundSilencesIt)
{
    const std::function<void(Tests::Stage&, AudioSource&)> endings[] = {
        [](auto&, AudioSource& source) { source.Stop(); },
        [](auto&, AudioSource& source) { source.Object().SetActive(false); },
        [](auto&, AudioSource& source) { source.Object().Destroy(); },
        [](Tests::Stage& stage, auto&) { stage.App().SetPaused(true); },
        [](Tests::Stage& stage, auto&) { stage.RunFor(1); },
    };
    for (const auto& end : endings) {
        // A new stage for each ending, since a destroyed source or a paused app would spoil the
        // next.
        Tests::Stage stage(Speaker(R"("playOnStart": true)"));
        Tests::Ears ears(stage);
        auto& source = stage.First<AudioSource>();
        // Starts the clip again from its beginning, in step with the one-shot, so that the two add
        // up to twice the loudness.
        source.Play();
        source.PlayOneShot(source.Clip());
        EXPECT_NEAR(ears.Listen().Loudness(), 2 * ToneLoudness, 0.04f) << "Play restarts; a one-shot adds";
        end(stage, source);
        EXPECT_EQ(ears.Listen().Loudness(), 0);
    }
}

TEST(Audio, ChannelsAreFreeAgainAfterMoreSoundsThanThereAreChannels)
{
    Tests::Stage stage(Speaker(R"("loop": false)"));
    Tests::Ears ears(stage);
    auto& source = stage.First<AudioSource>();
    for (int shot = 0; shot < 100; ++shot)
        source.PlayOneShot(source.Clip());
    stage.RunFor(1.2f);
    EXPECT_EQ(ears.Listen().Loudness(), 0);
    source.Play();
    EXPECT_NEAR(ears.Listen().Loudness(), ToneLoudness, 0.02f);
}

TEST(Audio, NoSoundCardGivesOneWarningAndNothingElse)
{
    // A process of its own: the library chooses its driver once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playWithoutACard = [] {
        // Both must be set before the audio system starts: they limit OpenAL Soft to ALSA and give
        // ALSA an empty configuration, in which no device is found.
        setenv("ALSOFT_DRIVERS", "alsa", true);
        setenv("ALSA_CONFIG_PATH", "/dev/null", true);
        AudioSystem audio(AudioSystem::Output::Speakers);
        audio.Update(1);
        // Leaves without running destructors, so that nothing they might print joins the one line
        // expected.
        std::_Exit(0);
    };
    EXPECT_EXIT(playWithoutACard(), testing::ExitedWithCode(0), "^warning: No sound card[^\n]*\n$");
}

TEST(Audio, CorruptSoundIsReportedWithItsFile)
{
    const std::string sound = ReadWholeFile(FindFolderNearProgram("Tests/Fixtures") + '/' + Tone + ".ogg");
    std::string flipped = sound;
    // One changed bit keeps the length, so this must be found as damage, not as a short file.
    flipped[sound.size() - 100] ^= 1;
    const std::pair<std::string, const char*> cases[] = {{"", "not an Ogg"},
                                                         {"OggS", "cut short"},
                                                         {sound.substr(0, sound.size() - 1), "cut short"},
                                                         {flipped, "damaged"}};
    for (const auto& [bytes, problem] : cases) {
        const Tests::Stage stage("[]", {.files = {{"Bad.ogg", bytes}}});
        EXPECT_THAT([] { AssetLibrary::Current().Load<AudioClip>("Bad"); },
                    ThrowsMessage<DataError>(testing::AllOf(HasSubstr("Bad.ogg"), HasSubstr(problem))));
    }
}

} // namespace
} // namespace Engine
