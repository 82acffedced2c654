/*
 * Drives the inspection of a note through simulated mouse input and checks the scene object itself
 * rather than any internal state. A test opens the sheet, drags or clicks, and then reads the
 * sheet's pose and layer and the weight of the fade. Turns are measured from the pose held just
 * after opening, the way back from the pose recorded before it.
 */
#include "CodeBase/ObjectInspection/InspectionComponent.h"
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/PostVolume.h"
#include "Engine/Scene/Layers.h"
#include "Tests/Support/Workshop.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using Engine::Vec3;

constexpr char Sheet[] = "/Shop/Note/Sheet";

TEST(Inspection, OnlyADragTurnsTheHeldObject)
{
    Workshop shop;
    shop.Open(Sheet);
    const Engine::SceneObject& sheet = shop.Object(Sheet);
    const Engine::SceneObject& eye = shop.player.Eye();
    EXPECT_LT(glm::distance(sheet.Position(), eye.ToWorld({0, -0.015f, 0.36f})), 0.02f);

    const Vec3 held = sheet.Forward();
    shop.hands.MoveMouseBy({120, 0});
    // Exact equality, because pointer movement without a drag must not turn the sheet at all.
    EXPECT_EQ(sheet.Forward(), held);

    // 360 pixels at 5 degrees a second each, in frames of a sixtieth. The near side follows the pointer.
    Drag(shop, {300, 300}, {660, 300});
    EXPECT_NEAR(Engine::AngleBetween(sheet.Forward(), held), 30, 0.5f);
    // The angle above has no sign. The side facing the eye looks along -Forward(), so a drag to
    // the right must swing it towards the eye's right.
    EXPECT_GT(glm::dot(-sheet.Forward(), eye.Right()), 0);
}

TEST(Inspection, ADragTurnsAsFarAtAnyFrameRate)
{
    for (const int framesASecond : {60, 20}) {
        SCOPED_TRACE(framesASecond);
        Workshop shop;
        shop.Open(Sheet);
        const Engine::SceneObject& sheet = shop.Object(Sheet);
        const Vec3 held = sheet.Forward();
        // The number of drag frames follows the rate, so both drags last a second. 360 * 5 / 60 is
        // 30 degrees, while scaling by the real frame time would give 360 * 5 / 20 = 90 in the
        // slower round.
        shop.SetFrameSeconds(1.0f / static_cast<float>(framesASecond));
        Drag(shop, {300, 300}, {660, 300}, framesASecond);
        EXPECT_NEAR(Engine::AngleBetween(sheet.Forward(), held), 30, 0.5f);
    }
}

TEST(Inspection, EndsOnceAndPutsEverythingBack)
{
    Workshop shop;
    Engine::SceneObject& sheet = shop.Object(Sheet);
    const auto& fade = shop.Get<Engine::PostVolume>("/Gameplay/InspectionFade");
    const Vec3 position = sheet.Position();
    const Vec3 forward = sheet.Forward();
    // "Item" is neither the layer expected while inspecting nor the one expected afterwards, so
    // both layer checks prove a change.
    sheet.SetLayer(Engine::LayerIndex("Item"));
    int ends = 0;
    sheet.Get<CodeBase::ObjectInspection::InspectionComponent>()->OnStopInteracting.Subscribe(&sheet, [&] { ++ends; });

    shop.Open(Sheet);
    EXPECT_EQ(sheet.Layer(), Engine::LayerIndex("InspectionObject"));
    EXPECT_TRUE(fade.IsEnabled());
    EXPECT_EQ(fade.Weight(), 1);

    Drag(shop, {300, 300}, {500, 400});
    Click(shop, "InspectionView/Close");
    // The repeated click must not raise OnStopInteracting a second time.
    Click(shop, "InspectionView/Close");
    shop.RunFor(1);
    EXPECT_EQ(ends, 1);
    EXPECT_LT(glm::distance(sheet.Position(), position), 1e-4f);
    EXPECT_LT(glm::distance(sheet.Forward(), forward), 1e-4f);
    EXPECT_EQ(sheet.Layer(), Engine::LayerIndex("Default"));
    EXPECT_FALSE(fade.IsEnabled());
}

TEST(Inspection, ClosingAtOnceWinsEvenIfALongFrameEndsBothFlightsTogether)
{
    Workshop shop;
    const Vec3 position = shop.Object(Sheet).Position();
    shop.player.Use(Sheet);
    // No time is run between Use and this click, so the way back is requested before the way in
    // has finished.
    Click(shop, "InspectionView/Close");
    Engine::Time::SetScale(30);
    shop.Step(5);
    EXPECT_LT(glm::distance(shop.Object(Sheet).Position(), position), 1e-4f);
    EXPECT_FALSE(shop.Get<Engine::PostVolume>("/Gameplay/InspectionFade").IsEnabled());
}

} // namespace
} // namespace Tests
