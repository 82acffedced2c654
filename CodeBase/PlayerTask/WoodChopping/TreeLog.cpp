/*
 * Shows the click bar of a log and passes clicks on while the log is active. The count is kept by
 * the listener, which reports it back through SetProgress; Activate empties the bar.
 */
#include "CodeBase/PlayerTask/WoodChopping/TreeLog.h"

#include "Engine/UI/UiImage.h"

namespace CodeBase::PlayerTask {

void TreeLog::Activate()
{
    _isActive = true;
    progressCanvas->SetActive(true);
    SetProgress(0);
}

void TreeLog::Deactivate()
{
    _isActive = false;
    progressCanvas->SetActive(false);
}

void TreeLog::SetProgress(float share)
{
    bar->SetFillAmount(share);
}

void TreeLog::Describe(Engine::Fields& fields)
{
    fields.Required("progressCanvas", progressCanvas).Required("bar", bar);
}

void TreeLog::OnPointerClick(const Engine::PointerEvent& event)
{
    if (_isActive)
        OnClicked(*this, event.position);
}

} // namespace CodeBase::PlayerTask
