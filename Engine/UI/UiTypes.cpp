/*
 * Enters the UI's component classes in the type catalog with one call.
 */
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ControlButton.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LocalizedText.h"
#include "Engine/UI/ScreenRoot.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiImage.h"
#include "Engine/UI/UiRect.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/UI/WorldRoot.h"

namespace Engine {

void RegisterUiTypes(TypeCatalog& catalog)
{
    // The shared bases Widget and UiRoot are absent: only the classes built on them are entered,
    // and a new one has to be added here.
    catalog.Add<ScreenRoot, WorldRoot, UiRect, Layout, CanvasGroup, UiImage, Text, LocalizedText, Button, Toggle,
                Slider, Dropdown, ScrollView, ControlButton>();
}

} // namespace Engine
