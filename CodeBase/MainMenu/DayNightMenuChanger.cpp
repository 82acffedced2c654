/*
 * Switches between the day's and the night's post-processing volume. Each setter writes both
 * volumes, so the result does not depend on which was on before.
 */
#include "CodeBase/MainMenu/DayNightMenuChanger.h"

#include "Engine/Rendering/PostVolume.h"

namespace CodeBase::MainMenu {

void DayNightMenuChanger::Describe(Engine::Fields& fields)
{
    fields.Required("dayVolume", dayVolume).Required("nightVolume", nightVolume);
}

void DayNightMenuChanger::SetDay()
{
    dayVolume->SetEnabled(true);
    nightVolume->SetEnabled(false);
}

void DayNightMenuChanger::SetNight()
{
    dayVolume->SetEnabled(false);
    nightVolume->SetEnabled(true);
}

} // namespace CodeBase::MainMenu
