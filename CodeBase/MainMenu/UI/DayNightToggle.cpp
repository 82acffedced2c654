/*
 * Shows or hides a picture as its toggle changes, through the picture's alpha.
 */
#include "CodeBase/MainMenu/UI/DayNightToggle.h"

#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiImage.h"

namespace CodeBase::MainMenu::UI {

void DayNightToggle::Describe(Engine::Fields& fields)
{
    fields.Required("_toggle", _toggle, Engine::Sibling).Required("_inactiveImage", _inactiveImage);
}

void DayNightToggle::OnStart()
{
    _toggle->OnValueChanged.Subscribe(this, &DayNightToggle::ChangeToggleValue);
}

void DayNightToggle::ChangeToggleValue(bool isActive)
{
    // On gives alpha 0 and off gives 1; the other colour channels stay. Until the first change the
    // picture keeps the alpha it was given.
    _inactiveImage->SetColor(_inactiveImage->Color().WithAlpha(isActive ? 0 : 1));
}

} // namespace CodeBase::MainMenu::UI
