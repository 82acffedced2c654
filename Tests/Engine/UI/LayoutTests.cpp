/*
 * Checks where interface elements end up and what they show, mostly in whole screen pixels counted
 * from the bottom left. OnScreen puts the elements under a ScreenRoot, and Pixels reads back the
 * corners of a named one. Sizes and texts are read straight after a change, without a step in
 * between, so they must be up to date whenever they are asked for.
 */
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/LocalizedText.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiRect.h"
#include "Engine/UI/UiSystem.h"
#include "Tests/Support/Widgets.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;

// Takes the objects as the inside of a JSON list, separated by commas, and puts them under /Root.
std::string OnScreen(const std::string& children)
{
    return R"([{"name": "Root", "components": {"ScreenRoot": {}}, "children": [)" + children + "]}]";
}

/// "left bottom right top" in whole pixels.
std::string Pixels(std::string_view name)
{
    const Vec2 min = PointOn(name, Vec2(0));
    const Vec2 max = PointOn(name, Vec2(1));
    return fmt::format("{} {} {} {}", std::lround(min.x), std::lround(min.y), std::lround(max.x), std::lround(max.y));
}

TEST(UiRect, HangsBetweenItsAnchorsAndScalesWithTheScreen)
{
    // Margins run left, bottom, right, top: on 1280 pixels the bottom edge's 10 and 30 leave 10 to
    // 1250. In the last case the pivot sits 10 right of the centre, at (650, 360). Turned by 90
    // degrees, the length of 100 * 2 goes up from there to 560 and the thickness of 20 * 2 spreads
    // to 630 and 670.
    const struct {
        const char* object;
        const char* onSmallScreen;
        const char* onWideScreen;
    } cases[] = {
        {R"("components": {})", "0 0 1280 720", "0 0 2340 1080"},
        {R"("components": {"UiRect": {"size": [200, 100]}})", "540 310 740 410", "1020 465 1320 615"},
        {R"("components": {"UiRect": {"anchor": "TopRight", "position": [-20, -10], "size": 80}})", "1180 630 1260 710",
         "2190 945 2310 1065"},
        {R"("components": {"UiRect": {"anchor": "BottomEdge", "size": [0, 40], "margins": [10, 2, 30, 0]}})",
         "10 2 1250 42", "15 3 2295 63"},
        {R"("position": [10, 0, 0], "rotation": [0, 0, 90], "scale": 2,
            "components": {"UiRect": {"size": [100, 20], "pivot": [0, 0.5]}})",
         "630 360 670 560", "1155 540 1215 840"},
    };
    for (const auto& [object, onSmallScreen, onWideScreen] : cases) {
        Stage stage(OnScreen(fmt::format(R"({{"name": "Box", {}}})", object)));
        EXPECT_EQ(Pixels("Box"), onSmallScreen) << object;
        // The scale follows the height here, 1080 / 720 = 1.5, and the extra width just gives more
        // room: a box of 200 x 100 becomes 300 x 150 around the new centre (1170, 540).
        Screen::Current().Resize(2340, 1080);
        EXPECT_EQ(Pixels("Box"), onWideScreen) << object;
    }
}

TEST(UiRect, IsMeasuredWhileHiddenAndMapsPixelsToItsOwnUnits)
{
    Stage stage(
        OnScreen(R"({"name": "Pad", "active": false, "components": {"UiRect": {"anchor": "BottomLeft", "size": 200}},
                             "children": [{"name": "Half", "components": {"UiRect": {"anchorMax": [0.5, 1]}}}]})"));
    // Twice the size of 1280 x 720, so one unit is two pixels.
    Screen::Current().Resize(2560, 1440);
    const UiRect& half = stage.Get<UiRect>("/Root/Pad/Half");

    EXPECT_EQ(half.Size(), Vec2(100, 200));
    // Pixel (120, 100) is (60, 50) in units. Local points count from the middle of the 100 x 200
    // rectangle, (50, 100), which gives (10, -50).
    EXPECT_EQ(half.ScreenToLocal({120, 100}), Vec2(10, -50));
    // In pixels Half covers 200 x 400, so x = 199 is inside and 201 is not, though its parent is
    // switched off.
    EXPECT_TRUE(half.ContainsScreenPoint({199, 399}));
    EXPECT_FALSE(half.ContainsScreenPoint({201, 399}));
}

TEST(Layout, PlacesTheActiveChildrenInOrder)
{
    // The row takes 100 + 10 + 100 + 10 + 100 = 320 of 400 and starts at 40, centred. With "fit"
    // the list takes its size from the children: 40 + 40 + 60 and twice 10 of padding make 160.
    // The grid's cells are as large as the largest child, 100 x 60, so two columns and rows with a
    // gap of 4 make 204 x 124.
    const struct {
        const char* layout;
        const char* list;
        const char* first;
        const char* last;
    } cases[] = {
        {R"("direction": "Row", "spacing": 10)", "0 0 400 300", "40 130 140 170", "260 120 360 180"},
        {R"("align": "TopLeft", "padding": [5, 0, 0, 20])", "0 0 400 300", "5 240 105 280", "5 140 105 200"},
        {R"("stretch": true, "fit": "Height", "padding": 10)", "0 0 400 160", "10 110 390 150", "10 10 390 70"},
        {R"("direction": "Grid", "columns": 2, "spacing": 4, "fit": "Both")", "0 0 204 124", "0 74 100 114",
         "0 0 100 60"},
    };
    for (const auto& [layout, list, first, last] : cases) {
        // Hidden is larger than the list itself, so counting it by mistake would shift the
        // expected numbers.
        Stage stage(OnScreen(R"({"name": "List", "components": {"UiRect": {"anchor": "BottomLeft", "size": [400, 300]},
                                                                "Layout": {)" +
                             std::string(layout) + R"(}}, "children": [
            {"name": "Item", "repeat": {"count": 2}, "components": {"UiRect": {"size": [100, 40]}}},
            {"name": "Hidden", "active": false, "components": {"UiRect": {"size": 500}}},
            {"name": "Last", "components": {"UiRect": {"size": [100, 60]}}}]})"));
        EXPECT_EQ(Pixels("List"), list) << layout;
        EXPECT_EQ(Pixels("Item1"), first) << layout;
        EXPECT_EQ(Pixels("Last"), last) << layout;
    }
}

TEST(Text, ShrinksIntoItsRectangleOrMakesItGrow)
{
    Stage stage(OnScreen(R"(
        {"name": "Fixed", "components": {"UiRect": {"size": [200, 40]}, "Text": {"fontSize": 30}}},
        {"name": "Bubble", "components": {"UiRect": {"size": [200, 0]}, "Text": {"fit": "Both"}}})"));
    Text& fixed = stage.Get<Text>("/Root/Fixed");
    fixed.SetText("Blickempfindlichkeit");
    // The long word has to fit by shrinking, as the rectangle is fixed. The longer sentence is too
    // much even for that and is reported as clipped.
    EXPECT_FALSE(fixed.Overflows());
    fixed.SetText("Far too many words for so small a rectangle");
    EXPECT_EQ(ClippedTexts(), "/Root/Fixed\n");

    const auto bubbleFor = [&](const char* text) {
        stage.Get<Text>("/Root/Bubble").SetText(text);
        // Returns a copy, so the first size stays as it was when the second text is set.
        return stage.Get<UiRect>("/Root/Bubble").Size();
    };
    const Vec2 small = bubbleFor("Hi");
    const Vec2 large = bubbleFor("Far too many words for one line");
    EXPECT_LT(small.x, 50);
    // The width of 200 in the scene is the limit for growing: a short text makes the bubble
    // narrower, a long one wraps within it and adds height.
    EXPECT_THAT(large.x, testing::AllOf(testing::Gt(100), testing::Le(200)));
    EXPECT_GT(large.y, 2 * small.y);
}

TEST(LocalizedText, FollowsItsVariablesAndTheLanguage)
{
    Stage stage(
        OnScreen(R"({"name": "Count", "components": {"Text": {}, "LocalizedText": {"string": "HouseAds/countdown"}}},
                            {"name": "Plain", "template": "UI/Kit/Label", "arguments": {"plain": "12:00"}})"));
    stage.Get<LocalizedText>("/Root/Count").SetVariable("time", 2);
    EXPECT_EQ(TextOf("Count"), "Your reward comes in 2");

    // The text must change with the language and keep the variable set before. The label with a
    // plain text is left alone.
    Localization::Current().Select(Localization::Current().Locales()[1]);
    EXPECT_EQ(TextOf("Count"), "Deine Belohnung kommt in 2");
    EXPECT_EQ(TextOf("Plain"), "12:00");
}

TEST(UiImage, IsDrawnUpToItsFillAndFadedByItsGroup)
{
    Stage stage(OnScreen(R"({"components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
        {"components": {"UiRect": {"anchor": "BottomLeft", "size": [400, 40]}, "UiImage": {"fillAmount": 0.25}}}]},
        {"components": {"CanvasGroup": {"alpha": 0}, "UiImage": {}}})"));
    DrawList& list = RenderSystem::Current().Overlay();
    UiSystem::Current().Screens().Draw(list);

    float right = 0;
    int opacity = 0;
    // The rightmost vertex shows the fill: a quarter of 400 is 100. The second image has no
    // rectangle of its own and would reach the screen's right edge, so 100 also shows that an
    // image with alpha 0 adds no vertices.
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        right = std::max(right, vertex.position.x);
        opacity = std::max<int>(opacity, vertex.color.a);
    }
    EXPECT_NEAR(right, 100, 0.01f);
    // Half of 255 is 127.5, rounded up.
    EXPECT_EQ(opacity, 128);
}

} // namespace

} // namespace Tests
