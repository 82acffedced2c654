/*
 * Passes the seconds left to a localized text as its "time" variable, so translations can place
 * the number.
 */
#include "CodeBase/ADS/AdTimerView.h"

#include "Engine/UI/LocalizedText.h"

namespace CodeBase::ADS {

void AdTimerView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("localizedTime", localizedTime);
}

void AdTimerView::SetTimeValue(int time)
{
    localizedTime->SetVariable("time", time);
}

} // namespace CodeBase::ADS
