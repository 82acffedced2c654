/*
 * Fits a panel to the screen's safe area once, by setting its anchors.
 */
#include "CodeBase/Utility/UI/SafeAreaHandler.h"

#include "Engine/Platform/Screen.h"
#include "Engine/UI/UiRect.h"

namespace CodeBase::Utility::UI {

void SafeAreaHandler::Describe(Engine::Fields& fields)
{
    fields.Required("safeAreaPanel", safeAreaPanel, Engine::Sibling);
}

void SafeAreaHandler::OnCreate()
{
    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    // Anchors are fractions of the screen: a safe edge at 100 of 2000 pixels gives 0.05.
    safeAreaPanel->SetAnchors(safeArea.min / Engine::Screen::Size(), safeArea.max / Engine::Screen::Size());
}

} // namespace CodeBase::Utility::UI
