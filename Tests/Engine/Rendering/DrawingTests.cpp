/*
 * Renders small scenes and checks single pixels of the result. A test builds a Stage with a
 * window, takes a picture with Glance and looks up the pixel for a world point through the main
 * camera. Materials are mostly unlit, so that a colour can be compared exactly, while lit surfaces
 * are compared by thresholds or with each other. Overlays and panels are filled in through
 * OnFillLists, whose handlers add their content again for each frame, so a change to a captured
 * variable shows in the next picture.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/PaintCanvas.h"
#include "Engine/Rendering/PostVolume.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/TextLayout.h"
#include "Tests/Support/Eyes.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;
using namespace Tests;

namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel White{255, 255, 255, 255};

/// The pixel that shows a point of the world.
Pixel Seen(const Image& picture, Vec3 point)
{
    // Uses the main camera as it is now, so the camera must not have moved since the picture was
    // taken. The conversion drops the depth and cuts off fractions of a pixel.
    const glm::ivec2 pixel = Camera::Main()->WorldToScreenPoint(point);
    return picture.At(pixel.x, pixel.y);
}

TEST(Drawing, QualityLevelsAddShadowsAndThenSmoothEdges)
{
    Stage stage(R"([
        {"position": [0, 4, -4], "rotation": [45, 0, 0], "components": {"Camera": {}, "Environment": {"sun": [45, 90]}}},
        {"components": {"Renderer": {"parts": [{"box": [40, 1, 40], "at": [0, -0.5, 0], "material": {"color": "#808080"}},
            {"box": 1, "at": [0, 1.5, 0], "turn": [0, 20, 0], "material": {"color": "#ff0000", "unlit": true}}]}}}])",
                InWindow());
    std::vector<int> shade;
    std::vector<std::size_t> reds;
    for (int level = 0; level < 3; ++level) {
        Quality::SetLevel(level);
        const Image picture = Glance(stage);
        EXPECT_EQ(Seen(picture, {0, 1.5f, 0}), Red) << level;
        // The sun stands at 45 degrees, so the box centred 1.5 above the floor throws its shadow
        // about 1.5 to the side. The difference between an open spot and that one is the depth of
        // the shadow.
        shade.push_back(Seen(picture, {-2, 0, 0}).r - Seen(picture, {1.5f, 0, 0}).r);
        std::set<int> edgeShades;
        for (const Pixel pixel : picture.pixels)
            edgeShades.insert(pixel.r > pixel.g + 40 ? pixel.r : 0);
        reds.push_back(edgeShades.size());
    }
    EXPECT_EQ(shade[0], 0);
    EXPECT_GT(shade[1], 30);
    EXPECT_GT(shade[2], 30);
    EXPECT_GT(reds[2], reds[1]);
}

TEST(Drawing, WallsKeepDaylightOutAndLampLightIn)
{
    // Two closed rooms side by side, with a thin wall between them at x = 0.
    Stage stage(R"([
        {"position": [0, 1.5, -1.8], "rotation": [25, 0, 0], "components": {"Camera": {"fieldOfView": 90},
            "Environment": {"indoorAmbient": "#202020", "litArea": {"from": [-8, 0, -6], "to": [8, 5, 6]}}}},
        {"name": "Lamp", "position": [-0.3, 1.5, 1], "components": {"Light": {}}},
        {"components": {"Renderer": {"parts": [
            {"box": [8, 0.2, 4.2], "at": [0, -0.1, 0], "repeat": {"count": 2, "step": [0, 3, 0]}},
            {"box": [0.1, 3, 4], "at": [-4, 1.5, 0], "repeat": {"count": 3, "step": [4, 0, 0]}},
            {"box": [8, 3, 0.1], "at": [0, 1.5, -2], "repeat": {"count": 2, "step": [0, 0, 4]}}]}}}])",
                InWindow());
    const auto floorAt = [&](float x) {
        // The camera moves into the room being measured, since the wall between them would hide
        // the other room's floor.
        Camera::Main()->Object().SetPosition({x, 1.5f, -1.5f});
        return Seen(Glance(stage), {x, 0, 1}).r;
    };
    const int dark = floorAt(0.6f);
    // The ambient light alone is #202020, which is 32 in each channel.
    EXPECT_LT(dark, 40);
    EXPECT_GT(floorAt(-0.6f), 150);

    stage.Object("/Lamp").SetPosition({0.3f, 1.5f, 1});
    // With the lamp on the other side, the left room must be as dark as the right one was, which
    // shows that the wall works in both directions.
    EXPECT_NEAR(floorAt(-0.6f), dark, 2);
    EXPECT_GT(floorAt(0.6f), 150);
    stage.Object("/Lamp").SetActive(false);
    // Exactly the earlier value: the lamp behind the wall had added nothing at all.
    EXPECT_EQ(floorAt(0.6f), dark);
}

TEST(Drawing, AVolumeFadesTheSceneButNotWhatTheSecondCameraShows)
{
    Stage stage(R"([
        {"components": {"Camera": {"cullingMask": ["Default"]}, "PostVolume": {"exposure": 0, "weight": 0}}},
        {"components": {"Camera": {"cullingMask": ["InspectionObject"], "target": "Picture", "transparent": true}}},
        {"position": [0, 0, 9], "components": {"Renderer": {"parts": [{"quad": 50, "material": {"unlit": true}}]}}},
        {"position": [0, 1, 4], "layer": "InspectionObject",
         "components": {"Renderer": {"parts": [{"sphere": 1, "material": {"color": "#00ff00", "unlit": true}}]}}}])",
                InWindow({.files = {{"Picture.json", R"({"type": "RenderTarget"})"}}}));
    // The main camera leaves out the sphere's layer, so the white quad shows where the sphere is
    // until the second camera's picture is laid over the screen.
    EXPECT_EQ(Seen(Glance(stage), {0, 1, 4}), White);

    auto& volume = stage.First<PostVolume>();
    RenderSystem& rendering = RenderSystem::Current();
    rendering.OnFillLists.Subscribe(&volume, [&] {
        rendering.Overlay().AddPicture(*AssetLibrary::Current().Load<Texture>("Picture"), {{}, Screen::Size()});
    });
    // Half the weight of an exposure of 0 takes white from 255 to about 128. The sphere is drawn
    // by the second camera and must stay pure green.
    volume.SetWeight(0.5f);
    const Image faded = Glance(stage);
    EXPECT_EQ(Seen(faded, {0, 1, 4}), Green);
    // This point misses the sphere, which spans y from 0.5 to 1.5, so the picture is transparent
    // here and the faded scene shows through.
    EXPECT_NEAR(Seen(faded, {0, -1, 4}).r, 128, 2);
    volume.SetEnabled(false);
    EXPECT_EQ(Seen(Glance(stage), {0, -1, 4}), White);
}

TEST(Drawing, ATargetThatNoCameraHasDrawnIsClear)
{
    Stage stage(R"([{"components": {"Camera": {},
        "Renderer": {"parts": [{"quad": 50, "at": [0, 0, 5], "material": {"unlit": true}}]}}}])",
                InWindow({.files = {{"Picture.json", R"({"type": "RenderTarget"})"}}}));
    const auto picture = AssetLibrary::Current().Load<Texture>("Picture");
    RenderSystem& rendering = RenderSystem::Current();
    rendering.OnFillLists.Subscribe(Camera::Main(),
                                    [&] { rendering.Overlay().AddPicture(*picture, {{}, Screen::Size()}); });
    // The picture covers the whole screen, so anything left in the undrawn target would hide the
    // white quad.
    EXPECT_EQ(Seen(Glance(stage), {0, 0, 5}), White);
}

TEST(Drawing, PaintAndCordsAppearWhereTheyArePut)
{
    Stage stage(R"([{"components": {"Camera": {}}}, {"position": [0, 0, 3], "components": {
        "Renderer": {"parts": [{"quad": 2, "material": {"texture": "Canvas", "unlit": true}}]},
        "LineRenderer": {"width": 0.1, "material": {"color": "#00ff00", "unlit": true}}}}])",
                InWindow({.files = {{"Canvas.json", R"({"type": "PaintCanvas", "material": "Brush"})"},
                                    {"Brush.json", R"({"type": "Material", "color": "#ff0000",
                                                       "properties": {"_BrushWidth": 0.1}})"}}}));
    EXPECT_EQ(Seen(Glance(stage), {0.5f, 0.5f, 3}), White);

    // The position is a uv: on a quad 2 wide, (0.75 - 0.5) * 2 gives 0.5, so the paint appears at
    // (0.5, 0.5).
    AssetLibrary::Current().Load<Material>("Brush")->SetVector("_DrawPosition", {0.75f, 0.75f, 0, 0});
    // World positions, just in front of the quad at z = 3. The repeated point makes a piece of no
    // length, which must not disturb the rest of the cord.
    const Vec3 points[] = {{-1, -0.5f, 2.9f}, {0, -0.5f, 2.9f}, {0, -0.5f, 2.9f}, {0, -1, 2.9f}};
    stage.First<LineRenderer>().SetPoints(points);
    const Image picture = Glance(stage);
    EXPECT_EQ(Seen(picture, {0.5f, 0.5f, 3}), Red);
    // These two points mirror the painted one, so paint that was flipped in either direction would
    // be found.
    EXPECT_EQ(Seen(picture, {-0.5f, 0.5f, 3}), White);
    EXPECT_EQ(Seen(picture, {0.5f, -0.5f, 3}), White);
    EXPECT_EQ(Seen(picture, {-0.5f, -0.5f, 2.9f}), Green);

    stage.First<LineRenderer>().Clear();
    EXPECT_EQ(Seen(Glance(stage), {-0.5f, -0.5f, 2.9f}), White);
}

TEST(Drawing, APaintCanvasIsLaidOnceOverItsFaceAndNotTiled)
{
    // Big texels, and paint down the right edge only: a tiled canvas would blend it into the left edge.
    Stage stage(
        R"([{"components": {"Camera": {}}}, {"position": [0, 0, 3], "components": {
        "Renderer": {"parts": [{"quad": 2, "material": {"texture": "Canvas", "unlit": true}}]}}}])",
        InWindow({.files = {{"Canvas.json", R"({"type": "PaintCanvas", "material": "Brush", "size": [16, 16]})"},
                            {"Brush.json", R"({"type": "Material", "color": "#ff0000",
                                                       "properties": {"_BrushWidth": 0.3}})"}}}));
    Material& brush = *AssetLibrary::Current().Load<Material>("Brush");
    brush.SetVector("_DrawPosition", {1, 0, 0, 0});
    // The canvas has to take in the first position before the second replaces it. The point
    // checked at y = 0 lies half way between the two, so it is red only if the stroke joins them.
    stage.Step();
    brush.SetVector("_DrawPosition", {1, 1, 0, 0});
    const Image picture = Glance(stage);
    EXPECT_EQ(Seen(picture, {0.95f, 0, 3}), Red);
    // On a quad 2 wide, 16 texels are 0.125 each, so the first two points lie in the outermost
    // texel, where blending with the opposite edge would show.
    for (const float x : {-0.99f, -0.97f, -0.5f})
        EXPECT_EQ(Seen(picture, {x, 0, 3}), White) << x;
}

TEST(Drawing, ModelsThatComeAndGoAreDrawnWhereTheyAre)
{
    // Each new cord is a new model, and a longer one each time, so that the device's buffers fill up and are packed
    // again. The red cord comes after the first green one and moves down when they are.
    Stage stage(R"([{"components": {"Camera": {}}},
        {"name": "Green", "components": {"LineRenderer": {"width": 0.2, "material": {"color": "#00ff00", "unlit": true}}}},
        {"name": "Red", "components": {"LineRenderer": {"width": 0.2, "material": {"color": "#ff0000", "unlit": true}}}}])",
                InWindow());
    // A level cord from x to almost x + 0.5. Its look hardly depends on the number of points, so
    // the model can grow while the same pixels are checked.
    const auto cord = [](std::size_t count, float x, float y) {
        std::vector<Vec3> points(count);
        for (std::size_t i = 0; i < count; ++i)
            points[i] = {x + 0.5f * static_cast<float>(i) / static_cast<float>(count), y, 3};
        return points;
    };
    for (int round = 0; round < 12; ++round) {
        // The green cord changes sides each round, so an old model that is still drawn shows up at
        // -y.
        const float y = round % 2 ? 0.5f : -0.5f;
        stage.Get<LineRenderer>("Green").SetPoints(cord(1000 * (round + 1), 0.5f, y));
        if (round == 1)
            stage.Get<LineRenderer>("Red").SetPoints(cord(100, -1, 0));
        const Image picture = Glance(stage);
        // Red has no points in round 0. Later it is never set again, so it has to survive the
        // moves of the buffers around it.
        if (round > 0)
            EXPECT_EQ(Seen(picture, {-0.75f, 0, 3}), Red) << round;
        EXPECT_EQ(Seen(picture, {0.75f, y, 3}), Green) << round;
        EXPECT_NE(Seen(picture, {0.75f, -y, 3}), Green) << round;
    }
}

TEST(Drawing, EachSectionShowsItsOwnPicture)
{
    // Sections are drawn picture by picture, so two models that use the same pictures in another order are split.
    const auto pictureOf = [](Pixel color) {
        // The picture is written to a file and read back for its bytes, since the stage takes its
        // files by content. One colour throughout means that filtering cannot change it.
        const TemporaryFolder folder;
        EXPECT_TRUE(WritePng({{4, 4}, std::vector<Pixel>(16, color)}, folder.Path() + "/Picture.png"));
        return folder.Read("Picture.png");
    };
    Stage stage(R"([{"components": {"Camera": {}}},
        {"position": [-1, 0, 4], "components": {"Renderer": {"parts": [
            {"quad": 0.8, "at": [0, 0.5, 0], "material": {"texture": "Red", "unlit": true}},
            {"quad": 0.8, "at": [0, -0.5, 0], "material": {"texture": "Blue", "unlit": true}},
            {"quad": 0.8, "at": [0, -1.5, 0], "material": {"color": "#00ff00", "unlit": true}}]}}},
        {"position": [1, 0, 4], "components": {"Renderer": {"parts": [
            {"quad": 0.8, "at": [0, 0.5, 0], "material": {"texture": "Blue", "unlit": true}},
            {"quad": 0.8, "at": [0, -0.5, 0], "material": {"texture": "Red", "unlit": true}}]}}}])",
                InWindow({.files = {{"Red.png", pictureOf(Red)}, {"Blue.png", pictureOf(Blue)}}}));
    const Image picture = Glance(stage);
    EXPECT_EQ(Seen(picture, {-1, 0.5f, 4}), Red);
    EXPECT_EQ(Seen(picture, {-1, -0.5f, 4}), Blue);
    EXPECT_EQ(Seen(picture, {-1, -1.5f, 4}), Green);
    EXPECT_EQ(Seen(picture, {1, 0.5f, 4}), Blue);
    EXPECT_EQ(Seen(picture, {1, -0.5f, 4}), Red);
}

TEST(Drawing, ListsAreRoundedClippedAndHiddenBehindWalls)
{
    Stage stage(R"([{"components": {"Camera": {},
        "Renderer": {"parts": [{"quad": 50, "at": [0, 0, 5], "material": {"unlit": true}}]}}}])",
                InWindow());
    RenderSystem& rendering = RenderSystem::Current();
    TextLayout text;
    float textSize = 150;
    rendering.OnFillLists.Subscribe(Camera::Main(), [&] {
        DrawList& list = rendering.Overlay();
        // The clip ends at x = 40, so it cuts the rectangle, which runs on to 70. It has to be
        // popped before the text, which lies far outside it.
        list.PushClip({{0, 0}, {40, 100}});
        list.AddRect({{10, 10}, {70, 50}}, Red.ToColor(), 15);
        list.PopClip();
        text.Set(Font::Bold(), "█ABCDEFGHKMNOQW", textSize);
        list.AddText(text, {{280, 100}, {320, 180}}, {0, 1}, Green.ToColor());

        const auto addPanel = [&](Vec3 position, PanelStyle style) {
            rendering.AddPanel(Compose(position, NoRotation, Vec3(0.001f)), 0, style)
                .AddRect({Vec2(-300), Vec2(300)}, Red.ToColor());
        };
        // The quad stands at z = 5. A panel in its plane shows, one behind it at 6 is hidden, and
        // the same depth shows again with OnTop. At a scale of 0.001 the panels are 0.6 wide.
        addPanel({-1, 0, 5}, PanelStyle::Unlit);
        addPanel({0, 0, 6}, PanelStyle::Unlit);
        addPanel({1, 0, 6}, PanelStyle::OnTop);
    });

    const Image picture = Glance(stage);
    EXPECT_EQ(picture.At(39, 10), Red);
    EXPECT_EQ(picture.At(39, 9), White);
    EXPECT_EQ(picture.At(40, 30), White);
    // Inside the rectangle but outside its rounding: the corner's centre is at (25, 25), and this
    // pixel is about 19 away from it, more than the radius of 15.
    EXPECT_EQ(picture.At(11, 11), White);
    EXPECT_EQ(Seen(picture, {-1, 0, 5}), Red);
    EXPECT_EQ(Seen(picture, {0, 0, 6}), White);
    EXPECT_EQ(Seen(picture, {1, 0, 6}), Red);

    // Text that grows fills the glyph atlas again and again.
    for (; textSize < 170; ++textSize)
        ASSERT_EQ(Glance(stage).At(300, 150), Green) << textSize;
}

} // namespace
