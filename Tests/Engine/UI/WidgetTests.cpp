/*
 * Runs the kit's buttons, toggles, sliders, dropdowns and scroll views through mouse, keyboard and
 * gamepad input on one shared form. Most checks look at what the user would see, such as a shown
 * mark, a text or an edge's position, and the rest at the slider's value, the focus and the
 * reported choices. The Question screen starts hidden above the form and is opened by Ask and
 * closed by Close, which lets the tests follow focus and clicks from one screen to another.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiSystem.h"
#include "Tests/Support/Ears.h"
#include "Tests/Support/Hands.h"
#include "Tests/Support/Widgets.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using testing::ElementsAre;

class Widgets : public testing::Test, public Owner {
protected:
    Widgets()
    {
        // The constructor's body runs after all members are built, so the dropdown reference and
        // the list of choices are both ready when the subscription is made.
        dropdown.SetOptions({"Ale", "Beer", "Cider"});
        dropdown.OnValueChanged.Subscribe(this, [this](int index) { chosen.push_back(index); });
    }

    // An empty name stands for no focus at all.
    static std::string Focused()
    {
        const Widget* widget = UiSystem::Current().Focused();
        return widget ? widget->Object().Name() : "";
    }

    Stage stage{R"([
        {"name": "Form", "template": "UI/Kit/Screen", "components": {"CanvasGroup": {}, "Layout": {"spacing": 20}}, "children": [
            {"name": "Ask", "template": "UI/Kit/Button",
             "arguments": {"onClick": [{"target": "/Question", "call": "SetActive", "with": true}]}},
            {"name": "Switch", "template": "UI/Kit/Toggle"},
            {"name": "Amount", "template": "UI/Kit/Slider", "components": {"Slider": {"min": 5, "max": 15, "value": 10}}},
            {"name": "Window", "components": {"UiRect": {"size": [300, 150]}, "ScrollView": {"content": "Rows"}}, "children": [
                {"name": "Rows", "components": {"UiRect": {"anchor": "TopEdge"}, "Layout": {"fit": "Height", "spacing": 4}},
                 "children": [{"name": "Row", "template": "UI/Kit/Toggle", "repeat": {"count": 5}}]}]},
            {"name": "Drink", "template": "UI/Kit/Dropdown"}]},
        {"name": "Question", "active": false, "template": "UI/Kit/Screen", "arguments": {"order": 20}, "children": [
            {"template": "UI/Kit/Shade"},
            {"name": "Close", "template": "UI/Kit/CloseButton", "components": {"Button": {"clickSound": "Fixtures/Tone"}},
             "arguments": {"onClick": [{"target": "/Question", "call": "SetActive", "with": false}]}}]}])"};
    Hands hands{stage};
    // These references are looked up in the stage, so they have to be declared after it.
    Slider& slider = stage.Get<Slider>("/Form/Amount");
    Dropdown& dropdown = stage.Get<Dropdown>("/Form/Drink");
    std::vector<int> chosen;
};

TEST_F(Widgets, AButtonThatHidesItselfIsStillHeard)
{
    // The click sound belongs to a button on the very screen that the click hides, and has to be
    // heard all the same.
    Ears ears(stage);
    stage.Object("/Question").SetActive(true);
    Click(stage, "Close");
    EXPECT_FALSE(IsShown("Question"));
    EXPECT_GT(ears.Listen().Loudness(), 0);
}

TEST_F(Widgets, NoneWorksInsideAGroupThatIsNotInteractable)
{
    stage.Get<CanvasGroup>("/Form").SetInteractable(false);
    Click(stage, "Ask");
    Click(stage, "Switch");
    ClickAt(stage, PointOn("Amount", {0.9f, 0.5f}));
    // With the whole form switched off there is nothing for the arrow key to focus.
    hands.Press(Key::DownArrow);

    EXPECT_FALSE(IsShown("Question") || IsShown("Switch/On"));
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(Focused(), "");
}

TEST_F(Widgets, ASliderFollowsThePointerAndStopsAtItsEnds)
{
    ClickAt(stage, PointOn("Amount", {0.2f, 0.5f}));
    // A fifth of the way along a range from 5 to 15 is 5 + 0.2 * 10 = 7.
    EXPECT_NEAR(slider.Value(), 7, 0.01f);
    EXPECT_NEAR(PointOn("Handle").x, PointOn("Amount", Vec2(0.2f)).x, 0.01f);

    // The pointer ends far from the slider in both directions, yet the drag still counts and the
    // value stops at the maximum.
    Drag(stage, PointOn("Handle"), {1270, 10});
    EXPECT_EQ(slider.Value(), 15);
}

TEST_F(Widgets, ADropdownReportsOnlyChangesAndClosesAtAClickElsewhere)
{
    // The second 2 changes nothing and is not reported, so three choices give two entries. Index 1
    // is the second option, Beer.
    for (const int index : {2, 2, 1})
        Choose(stage, "Drink", index);
    EXPECT_THAT(chosen, ElementsAre(2, 1));
    EXPECT_EQ(TextOf("Drink"), "Beer");

    Click(stage, "Drink");
    EXPECT_EQ(ClippedTexts(), "");
    // The click that closes the open list is used up by it: Ask lies under the pointer, but its
    // Question stays hidden.
    Click(stage, "Ask");
    EXPECT_FALSE(IsShown("Option0") || IsShown("Question"));
}

TEST_F(Widgets, AScrollViewCutsOffItsContentAndADragThereIsNoClick)
{
    // Row5 starts out below the window's lower edge, so a click at its place must not switch it.
    Click(stage, "Row5");
    EXPECT_FALSE(IsShown("Row5/On"));
    hands.Press(Key::Escape);

    Drag(stage, PointOn("Row2"), PointOn("Row2") + Vec2(0, 40));
    // Far more than the content can move, so the list stops with the last row's lower edge on the
    // window's. Both drags start on Row2, whose toggle must stay off.
    Drag(stage, PointOn("Row2"), PointOn("Row2") + Vec2(0, 300));
    EXPECT_FALSE(IsShown("Row2/On"));
    EXPECT_NEAR(PointOn("Row5", Vec2(0)).y, PointOn("Window", Vec2(0)).y, 0.01f);
    // A wobble of 3 units still counts as a click, unlike the 40 above.
    Drag(stage, PointOn("Row5"), PointOn("Row5") + Vec2(0, 3));
    EXPECT_TRUE(IsShown("Row5/On"));

    hands.Scroll(10);
    EXPECT_NEAR(PointOn("Row1", Vec2(1)).y, PointOn("Window", Vec2(1)).y, 0.01f);
}

TEST_F(Widgets, KeysAndAGamepadReachEveryKindOfWidget)
{
    // With nothing focused, the first Enter only picks the first widget and does not press it.
    hands.Press(Key::Enter);
    EXPECT_EQ(Focused(), "Ask");
    EXPECT_FALSE(IsShown("Question"));

    // Down moves to Switch, the pad's button turns it on, S moves on to Amount, and Right raises
    // it from 10 by 0.5, a twentieth of its range.
    for (const Control key : std::vector<Control>{Key::DownArrow, PadButton::South, Key::S, Key::RightArrow})
        hands.Press(key);
    EXPECT_TRUE(IsShown("Switch/On"));
    EXPECT_EQ(slider.Value(), 10.5f);

    // Holding the stick repeats the move: in two seconds the focus runs down through the rows and
    // stops at Drink, the last widget. The list scrolls along, which leaves Row5 at the window's
    // lower edge.
    hands.Tilt(Stick::GamepadLeft, {0, -1});
    stage.RunFor(2);
    hands.Tilt(Stick::GamepadLeft, {0, 0});
    EXPECT_EQ(Focused(), "Drink");
    EXPECT_NEAR(PointOn("Row5", Vec2(0)).y, PointOn("Window", Vec2(0)).y, 0.01f);

    // Enter opens the list, Down goes from option 0 to option 1, and Enter takes it and gives the
    // focus back to the dropdown.
    for (const Key key : {Key::Enter, Key::DownArrow, Key::Enter})
        hands.Press(key);
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_EQ(Focused(), "Drink");
}

TEST_F(Widgets, APanelOnTopTakesTheFocusAndHandsItBack)
{
    // The first key focuses Ask, Enter opens Question, and from then on the keys move within that
    // screen and not in the form below.
    for (const Key key : {Key::DownArrow, Key::Enter, Key::DownArrow})
        hands.Press(key);
    EXPECT_EQ(Focused(), "Close");
    hands.Press(Key::Enter);
    EXPECT_EQ(Focused(), "Ask");

    // Moving the mouse drops the keyboard's focus, and the widget under the pointer is hovered
    // instead.
    hands.MoveMouseTo(PointOn("Switch"));
    EXPECT_EQ(Focused(), "");
    EXPECT_EQ(UiSystem::Current().Hovered(), &stage.Get<Toggle>("/Form/Switch"));
}

} // namespace

} // namespace Tests
