#pragma once

#include "Tests/Support/Stage.h"

// Using panels as a player does: with the mouse, or with a finger on a phone. An object is named by the end of its path
// ("Start", "SettingsView/Close"); the names between may be left out. Only what is on screen counts.
namespace Tests {

/// Null if no active object has that name.
Engine::SceneObject* FindShown(std::string_view name);
inline bool IsShown(std::string_view name)
{
    return FindShown(name) != nullptr;
}

/// The pixel at that share of the widget's rectangle, from its bottom left. Throws if it is not shown.
Engine::Vec2 PointOn(std::string_view name, Engine::Vec2 share = {0.5f, 0.5f});
/// What the first text at or below that object reads. Throws if it is not shown.
std::string TextOf(std::string_view name);
/// The paths of the texts on screen that do not fit their rectangles or leave the screen, one to a line.
std::string ClippedTexts();

/// A press and a release, a frame each. Whatever lies on top gets them.
void ClickAt(Stage& stage, Engine::Vec2 pixel);
void Click(Stage& stage, std::string_view name);
/// A quick hand with a mouse, as a window hears of it: the move from where the pointer was, with all its travel, and
/// the click, within one frame.
void DartAndClick(Stage& stage, std::string_view name);
void Drag(Stage& stage, Engine::Vec2 from, Engine::Vec2 to, int frames = 4);
/// A quick drag as a slow frame hears of it: the pointer goes on moving in the frames of the press and the release.
void Swipe(Stage& stage, Engine::Vec2 from, Engine::Vec2 to, int frames = 4);
/// Opens a dropdown and clicks an entry.
void Choose(Stage& stage, std::string_view dropdown, int index);

} // namespace Tests
