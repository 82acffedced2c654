/*
 * Plays timelines on a small stage and checks what their tracks do to cameras, objects, sounds and
 * signals. Theatre builds the scene around a given timeline, with a Director whose bindings and
 * signals connect names to objects and calls. The tests start the director, let time pass and
 * compare the scene at chosen moments, while StopCounter counts how often the end is reported.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Timeline/Director.h"
#include "Tests/Support/Stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;

// The argument is the inside of a JSON object, such as "tracks": [...], and follows a comma, so it
// must not be empty. Literal braces are doubled here because the text is a format string. Home's
// high priority means that Shot can go live through a timeline but not by rank.
std::string Theatre(std::string_view timeline)
{
    return fmt::format(R"([
        {{"name": "Home", "components": {{"VirtualCamera": {{"priority": 99}}}}}},
        {{"name": "Shot", "components": {{"VirtualCamera": {{"enabled": false}}}}}},
        {{"name": "Actor", "components": {{"Animator": {{}}, "AudioSource": {{}}}}}},
        {{"name": "Lamp"}}, {{"name": "Flag", "active": false}},
        {{"name": "Play", "components": {{"Director": {{
            "bindings": {{"Shot": "/Shot", "Actor": "/Actor", "Lamp": "/Lamp"}},
            "signals": {{"flag": [{{"target": "/Flag", "call": "SetActive", "with": true}}], "stop": [{{"call": "Stop"}}],
                         "again": [{{"call": "Play"}}], "vanish": [{{"call": "SetActive", "with": false}}]}},
            "timeline": {{"type": "Timeline", {}}}}}}}}}])",
                       timeline);
}

// Goes into the scene as an argument of format, not as the format string, so its braces stay
// single. The clips begin at 0, 0.5 and 1 and the last ends at 2, which leaves 0.7, 1.4 and 2.4 as
// moments well away from any change.
constexpr char EveryTrack[] = R"("tracks": [
    {"type": "CameraTrack", "clips": [{"start": 0, "length": 2, "camera": "Shot"}]},
    {"type": "ActivationTrack", "binding": "Lamp", "clips": [{"start": 0.5, "length": 0.5}]},
    {"type": "AudioTrack", "binding": "Actor", "clips": [{"start": 0.5, "length": 0.5, "localizedClip": "CutscenesAudio/introInn"}]},
    {"type": "AnimationTrack", "binding": "Actor", "clips": [
        {"start": 1, "length": 1, "clip": {"type": "AnimationClip", "tracks": [{"position": [[0, 7, 0, 0]]}]}}]}])";

struct StopCounter : Owner {
    explicit StopCounter(Director& director)
    {
        director.OnStopped.Subscribe(this, [this] { ++count; });
    }

    int count = 0;
};

TEST(Director, PlaysEachTrackInItsTimeAndPutsEverythingBackUnlessItHolds)
{
    for (const bool holds : {false, true}) {
        Stage stage(Theatre(fmt::format(R"("hold": {}, {})", holds, EveryTrack)));
        auto& director = stage.First<Director>();
        // Declared after the stage, so it is destroyed before the director it listens to.
        const StopCounter stops(director);

        director.Play();
        EXPECT_TRUE(stage.Get<VirtualCamera>("/Shot").IsLive());
        // The lamp starts out active, but its track switches it off outside its clip as soon as
        // the director plays.
        EXPECT_FALSE(stage.Object("/Lamp").IsActive());
        stage.RunFor(0.7f);
        EXPECT_TRUE(stage.Object("/Lamp").IsActive());
        EXPECT_TRUE(stage.First<AudioSource>().IsPlaying());
        EXPECT_EQ(stage.Object("/Actor").Position().x, 0);
        stage.RunFor(0.7f);
        EXPECT_FALSE(stage.Object("/Lamp").IsActive());
        EXPECT_FALSE(stage.First<AudioSource>().IsPlaying());
        EXPECT_EQ(stage.Object("/Actor").Position().x, 7);
        EXPECT_EQ(stops.count, 0);

        stage.RunFor(1);
        // At 2.4 the timeline is over. Without hold, the camera, the lamp and the actor are back
        // as they were before Play; with hold, they keep the state of the last moment.
        EXPECT_EQ(stage.Get<VirtualCamera>("/Shot").IsLive(), holds);
        EXPECT_EQ(stage.Object("/Lamp").IsActive(), !holds);
        EXPECT_EQ(stage.Object("/Actor").Position().x, holds ? 7 : 0);

        director.Stop();
        EXPECT_TRUE(stage.Get<VirtualCamera>("/Home").IsLive());
        // Without hold the end at 2 has already been reported, and Stop must not report it again.
        // With hold, Stop is what reports it.
        EXPECT_EQ(stops.count, 1);
    }
}

TEST(Director, SignalsAreNeverSkippedAndMayStopRestartOrSwitchOffTheirDirector)
{
    // The second signal comes 0.001 s before the flag, far less than a usual frame, so one step
    // has to handle both in order of time. Stopping, vanishing or restarting at 0.501 keeps the
    // flag from being reached, and the restart repeats without end, hence no stop. A restart at
    // time 0 must not call itself forever: the timeline goes on to the flag and ends once.
    const struct {
        const char* name;
        float time;
        bool flagged;
        int stops;
    } cases[] = {{"flag", 0.501f, true, 1},
                 {"stop", 0.501f, false, 1},
                 {"vanish", 0.501f, false, 0},
                 {"again", 0.501f, false, 0},
                 {"again", 0, true, 1}};
    for (const auto& [name, time, flagged, stopCount] : cases) {
        // This text is a format string as well, hence the doubled braces.
        Stage stage(Theatre(fmt::format(R"("tracks": [{{"type": "SignalTrack",
            "signals": [{{"time": 0.502, "name": "flag"}}, {{"time": {}, "name": "{}"}}]}}])",
                                        time, name)));
        const StopCounter stops(stage.First<Director>());
        stage.First<Director>().Play();
        stage.RunFor(2);
        EXPECT_EQ(stage.Object("/Flag").IsActive(), flagged) << name;
        EXPECT_EQ(stops.count, stopCount) << name;
    }
}

TEST(Director, ReportsNamesThatAreNotBoundToWhatTheirTracksNeedAndPlaysOnWithoutThem)
{
    Stage stage(Theatre(R"("tracks": [
        {"type": "CameraTrack", "clips": [{"start": 0, "length": 1, "camera": "Lamp"}]},
        {"type": "AudioTrack", "binding": "Lamp", "clips": [{"start": 0, "length": 1, "clip": "Sounds/Bell"}]},
        {"type": "ActivationTrack", "binding": "Nobody", "clips": [{"start": 0, "length": 1}]},
        {"type": "SignalTrack", "signals": [{"name": "bang"}]}])"));
    auto& director = stage.First<Director>();

    std::vector<std::string> faults;
    director.CheckBindings(*director.AssignedTimeline(), [&](std::string_view fault) { faults.emplace_back(fault); });
    using testing::HasSubstr;
    // Faults come in the order of the tracks: Lamp has no camera and no audio source, Nobody is
    // missing from the bindings, and "bang" has no entry among the signals.
    EXPECT_THAT(faults, testing::ElementsAre(HasSubstr("no virtual camera"), HasSubstr("\"Lamp\""),
                                             HasSubstr("\"Nobody\""), HasSubstr("no signal \"bang\"")));

    director.Play();
    // The clips end at 1, so a limit of 2 seconds shows that the faulty tracks do not keep the
    // director from finishing.
    EXPECT_TRUE(stage.RunUntil([&] { return !director.IsPlaying(); }, 2));
}

} // namespace
} // namespace Tests
