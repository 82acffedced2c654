/*
 * Counts the pulls on one weed and reports when it is out. A click is only passed on through
 * OnClicked; it counts once the listener answers with Pull, so the chore can turn a press down.
 */
#include "CodeBase/PlayerTask/Weeding/Weed.h"

#include "Engine/Physics/Collider.h"
#include "Engine/UI/UiImage.h"

namespace CodeBase::PlayerTask {

void Weed::Construct(const Engine::SceneObject& lookPos, int clickCount)
{
    _clickCount = clickCount;

    // A panel is read from its -Z side, so facing the camera means pointing away from it.
    const Engine::Vec3 away = progressCanvas->Position() - lookPos.Position();
    // Dropping the height keeps the panel upright when the camera looks down: (3, -2, 4) becomes
    // (3, 0, 4).
    progressCanvas->SetRotation(Engine::Facing({away.x, 0, away.z}));
    progressCanvas->SetActive(false);
    bar->SetFillAmount(0);
}

void Weed::DisableCanvas()
{
    _isTaskStarted = false;
    progressCanvas->SetActive(false);
}

void Weed::AddProgress(float amount)
{
    _progress += amount;
    ShowProgress(_progress);
    if (_progress >= 1)
        OnDone(*this);
}

void Weed::Describe(Engine::Fields& fields)
{
    fields.Required("progressCanvas", progressCanvas).Required("bar", bar).Required("col", col, Engine::Sibling);
}

void Weed::Pull()
{
    ShowProgress(static_cast<float>(_totalClicks) / static_cast<float>(_clickCount));
    // With a count of 3, the third call raises OnDone. That stays the last step, because the
    // listener destroys this weed's object.
    if (++_totalClicks == _clickCount)
        OnDone(*this);
}

void Weed::OnPointerClick(const Engine::PointerEvent& event)
{
    if (_isTaskStarted)
        OnClicked(*this, event.position);
}

void Weed::ShowProgress(float share)
{
    progressCanvas->SetActive(true);
    bar->SetFillAmount(share);
}

} // namespace CodeBase::PlayerTask
