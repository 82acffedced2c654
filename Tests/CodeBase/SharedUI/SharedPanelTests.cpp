/*
 * Checks small shared interface parts on stages built from a few lines of scene text: the close
 * panel, translated texts, the loading spinner and a relay of calls. Each test makes its own
 * stage, sets screen, language or time scale after that, and reads the result from what is shown
 * or from the scene's objects.
 */
#include "CodeBase/SharedUI/CloseViewProxy.h"
#include "Engine/Core/Clock.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Screen.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {

namespace {

using namespace Engine;

TEST(ClosePanel, ShowsTheCamerasPictureOnlyWhenAskedAndKeepsItsButtonInTheSafeArea)
{
    Stage stage("[]");
    Screen::Current().SetInsets({.right = 100});
    CodeBase::SharedUI::CloseViewProxy proxy;
    // Loading runs on while the stage steps, so the task is kept and polled. Until Show is called,
    // the loaded panel must stay hidden.
    const Task<> load = proxy.Load();
    ASSERT_TRUE(stage.RunUntil([&] { return load.IsDone(); }));
    EXPECT_FALSE(IsShown("Close"));

    proxy.Show(true);
    EXPECT_TRUE(IsShown("Picture"));
    proxy.Show(false);
    EXPECT_FALSE(IsShown("Picture"));
    // The inset takes 100 off the right side, so this point of the button has to lie left of the
    // width less 100.
    EXPECT_LT(PointOn("Close", Vec2(1)).x, Screen::Width() - 100);

    // Nothing else here ties the click to hiding, so the proxy's own Hide is subscribed to its
    // event.
    proxy.OnClose().Subscribe(&proxy, &CodeBase::SharedUI::CloseViewProxy::Hide);
    Click(stage, "Close");
    EXPECT_FALSE(IsShown("Close"));
}

TEST(SharedTexts, FollowTheLanguageAndAnEmptyListOfPhrasesShowsNothing)
{
    Stage stage(R"([{"components": {"WorldRoot": {}}, "children": [
        {"name": "Sign", "components": {"Text": {}, "LocalizationWorldText": {"localizedString": "Menu/back"}}},
        {"name": "One", "components": {"Text": {}, "RandomLocalizationText": {"phrases": ["Menu/day"]}}},
        {"name": "None", "components": {"Text": {"text": "?"}, "RandomLocalizationText": {}}}]}])");
    const auto texts = [] { return TextOf("Sign") + "|" + TextOf("One") + "|" + TextOf("None"); };
    stage.Step();
    // The third sign was written with "?", so the empty end shows that a missing list of phrases
    // clears the text.
    EXPECT_EQ(texts(), "Back|Day|");
    Localization::Current().Select(Localization::Current().Locales()[1]);
    // No step lies between the selection and this check: the texts must change within Select.
    EXPECT_EQ(texts(), "Zurück|Tag|");
}

TEST(LoadingSpinner, TurnsWhileGameTimeStandsStill)
{
    Stage stage(R"([{"name": "Spinner", "components": {"LoadingSpinnerView": {"rotationSpeed": 100}}}])");
    // With the scale at 0 an angle can come only from time that ignores the scale.
    Time::SetScale(0);
    stage.Step(10);
    EXPECT_NEAR(ToEuler(stage.Object("/Spinner").LocalRotation()).z, 20, 0.01f);
}

TEST(SimpleEvent, PassesAClickOnToItsCalls)
{
    // The click calls InvokeEvent on the relay, whose own list then calls SetActive with false.
    // That entry names no target, and the relay itself goes off.
    Stage stage(
        R"([{"name": "Relay", "components": {"SimpleEvent": {"myEvent": [{"call": "SetActive", "with": false}]}}},
                    {"template": "UI/Kit/Screen", "children": [
                        {"template": "UI/Kit/Button", "arguments": {"onClick": [{"target": "/Relay", "call": "InvokeEvent"}]}}]}])");
    Click(stage, "Button");
    EXPECT_FALSE(stage.Object("/Relay").IsActive());
}

} // namespace

} // namespace Tests
