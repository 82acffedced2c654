/*
 * Exercises cameras, occlusion, paint canvases, distance bands, particles and textures through
 * numbers and pixels read back in code. Most tests build a Stage from a JSON scene, advance it by
 * steps or seconds and then query the object under test. Where frames matter, the order of setting
 * a value and stepping is part of what is tested.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DistanceBands.h"
#include "Engine/Rendering/OcclusionBuffer.h"
#include "Engine/Rendering/PaintCanvas.h"
#include "Engine/Rendering/ParticleEmitter.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tests;
using testing::HasSubstr;

namespace {

TEST(Camera, ScreenPointsAndRaysAgree)
{
    const Stage stage(R"([
        {"name": "Eye", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": {"Camera": {"fieldOfView": 90}}},
        {"name": "Second", "components": {"Camera": {"target": {}}}}])");
    const Camera& camera = stage.Get<Camera>("/Eye");
    // Second draws into a target of its own, so it does not become the main camera.
    EXPECT_EQ(Camera::Main(), &camera);
    // The top middle of a 1280 x 720 screen lies half the field of view above the centre. With 90
    // degrees that is 45 up, and the eye, turned to look along +x, sees it towards {1, 1, 0}.
    EXPECT_LT(AngleBetween(camera.ScreenPointToRay({640, 720}).direction, {1, 1, 0}), 0.1f);
    EXPECT_LT(camera.ScreenPointToRay({1280, 360}).direction.z, 0);

    const Vec3 back = camera.WorldToScreenPoint(camera.ScreenPointToRay({100, 600}).At(7));
    EXPECT_LT(glm::distance(Vec2(back), {100, 600}), 0.01f);
    // The point is one unit behind the eye, which a negative z reports.
    EXPECT_LT(camera.WorldToScreenPoint({0, 2, 3}).z, 0);
}

TEST(Occlusion, HidesOnlyWhatIsWhollyBehindAWall)
{
    const Stage stage(R"([{"name": "Eye", "position": [0, 1.5, 0], "components": {"Camera": {}}}])");
    OcclusionBuffer buffer;
    buffer.Begin(Camera::Main()->WorldToClip(), {0, 1.5f, 0});
    // A floor that runs on behind the camera, and a wall of two pieces that ends at x = 1.
    buffer.AddOccluder(Compose({0, -0.1f, 0}, NoRotation, {100, 0.1f, 100}));
    // The scale acts as half the size: this piece covers x from -5 to -1 and the next from -1 to
    // 1, so they meet without a gap.
    buffer.AddOccluder(Compose({-3, 1.5f, 4}, NoRotation, {2, 1.5f, 0.1f}));
    buffer.AddOccluder(Compose({0, 1.5f, 4}, NoRotation, {1, 1.5f, 0.1f}));

    // The box behind the joint is covered by neither piece alone, and the cellar is hidden by the
    // floor. The sight line past the wall's end at (1, 3.9) reaches x = 7.9 / 3.9 = 2.03 at depth
    // 7.9, so a box up to 2.08 just shows.
    const struct {
        const char* what;
        Bounds bounds;
        bool isSeen;
    } cases[] = {
        {"behind the joint", {{-3, 0, 7}, {-1, 2, 8}}, false},
        {"in the cellar", {{2, -2, 7}, {3, -1, 8}}, false},
        {"peeping round the end", {{1, 0, 7.9f}, {2.08f, 2, 8}}, true},
        {"a picture on the wall", {{-0.5f, 1, 3.899f}, {0.5f, 2, 3.9f}}, true},
        {"a far rug", {{9, 0, 20}, {10, 0.001f, 21}}, true},
        {"around the camera", {{-1, 0, -1}, {1, 2, 9}}, true},
    };
    for (const auto& [what, bounds, isSeen] : cases)
        EXPECT_EQ(buffer.MayBeSeen(bounds), isSeen) << what;
}

TEST(PaintCanvas, JoinsPositionsOfConsecutiveFramesIntoAStroke)
{
    Stage stage("[]", {.files = {{"Brush.json", R"({"type": "Material", "properties": {"_BrushWidth": 0.05}})"},
                                 {"Canvas.json", R"({"type": "PaintCanvas", "material": "Brush", "size": [100, 100],
                                                     "color": "#000000"})"}}});
    const auto brush = AssetLibrary::Current().Load<Material>("Brush");
    const auto canvas = AssetLibrary::Current().Load<PaintCanvas>("Canvas");
    const auto paintAt = [&](float u, float v) {
        brush->SetVector("_DrawPosition", {u, v, 0, 0});
        stage.Step();
    };
    // The canvas starts black, so a high red value means that the brush was there.
    const auto isPainted = [&](int x, int y) { return canvas->ReadPixels().At(x, y).r > 127; };

    paintAt(-1, -1);
    paintAt(0.1f, 0.2f);
    paintAt(0.9f, 0.2f);
    // A frame without a new position lifts the brush. Without this step the next call would draw a
    // line up through (90, 60).
    stage.Step();
    paintAt(0.9f, 1);
    // The stroke runs along row 20 and the width of 0.05 is 5 of 100 pixels: row 23 lies within
    // it, row 27 does not.
    EXPECT_TRUE(isPainted(50, 23));
    EXPECT_FALSE(isPainted(50, 27));
    EXPECT_FALSE(isPainted(0, 0));
    EXPECT_FALSE(isPainted(90, 60)) << "the brush was lifted in between";
    EXPECT_TRUE(isPainted(90, 99));

    canvas->Initialize();
    EXPECT_FALSE(isPainted(50, 20));
}

TEST(DistanceBands, ReportEachCrossingOnce)
{
    Stage stage(R"([{"name": "Walker"}])");
    // The limits count from a sphere's surface. At x = 1.05 the walker is 0.05 outside the first
    // sphere and still in band 0; at 1.15 it is past 0.1 and in band 1. At x = 3.1 the second
    // surface is 14.9 away, just under 15.
    DistanceBands bands({0.1f, 15}, {{{0, 0, 0}, 1}, {{20, 0, 0}, 2}}, stage.Object("/Walker"));
    std::string heard;
    bands.OnChanged.Subscribe(&bands, [&](auto change) { heard += fmt::format("{}:{} ", change.index, change.band); });

    const std::pair<float, const char*> steps[] = {{0, "0:0 1:2 "}, {1.05f, ""},    {1.15f, "0:1 "}, {1.15f, ""},
                                                   {2.9f, ""},      {3.1f, "1:1 "}, {19, "0:2 1:0 "}};
    for (const auto& [x, expected] : steps) {
        stage.Object("/Walker").SetPosition({x, 0, 0});
        stage.Step();
        // The exchange empties the record, so a step is compared with its own reports and a
        // repeated position must add none.
        EXPECT_EQ(std::exchange(heard, {}), expected) << "at " << x;
    }
}

TEST(ParticleEmitter, BurstsAndStreamsUntilStopped)
{
    Stage stage(R"([{"name": "Smoke", "components": {"ParticleEmitter":
        {"parts": [{"sphere": 0.1}], "burst": 5, "rate": 20, "lifetime": 1}}}])");
    auto& emitter = stage.First<ParticleEmitter>();
    stage.RunFor(0.5f);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
    emitter.Play();
    // The burst gives 5 and the stream 20 * 0.52 = 10.4, hence 10 whole particles: 15 together.
    // Stop ends the stream but leaves living particles to their lifetime of 1 second.
    stage.RunFor(0.52f);
    emitter.Stop();
    EXPECT_EQ(emitter.ParticleCount(), 15u);
    stage.RunFor(1.1f);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
}

TEST(Texture, ADamagedFileIsNamed)
{
    const TemporaryFolder folder;
    ASSERT_TRUE(WritePng({{16, 16}, std::vector<Pixel>(256)}, folder.Path() + "/Whole.png"));
    // A PNG's signature and header chunk take 33 bytes, so 48 keep the picture's size but cut its
    // data. Such a file still loads; the damage comes out in Check, while ReadPixels logs it and
    // returns pixels all the same.
    const std::string headerOnly = folder.Read("Whole.png").substr(0, 48);
    Stage stage("[]", {.files = {{"Text.png", "no picture"}, {"Cut.png", headerOnly}}});
    AssetLibrary& library = AssetLibrary::Current();

    EXPECT_THAT([&] { library.Load<Texture>("Text"); }, testing::ThrowsMessage<DataError>(HasSubstr("Text.png")));
    const auto cut = library.Load<Texture>("Cut");
    EXPECT_THROW(cut->Check(), DataError);
    EXPECT_FALSE(cut->ReadPixels().pixels.empty());
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("Cut.png"));
}

} // namespace
