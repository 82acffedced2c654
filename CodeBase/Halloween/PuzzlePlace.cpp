/*
 * Takes a part in as a child at its own pose, and outlines a chosen part there in debug drawing.
 */
#include "CodeBase/Halloween/PuzzlePlace.h"

#include "CodeBase/Halloween/PuzzlePart.h"
#include "Engine/Scene/DebugDrawing.h"

namespace CodeBase::Halloween {
namespace {

constexpr Engine::Color OutlineColor{0, 0, 1};

} // namespace

void PuzzlePlace::SetPuzzlePart(PuzzlePart& part)
{
    part.Object().SetParent(&Object());
    // Comes after the new parent is set, so the pose holds whatever reparenting did to it.
    part.Object().SetPose(Object());
}

void PuzzlePlace::Describe(Engine::Fields& fields)
{
    fields.Optional("outlinedPart", outlinedPart, Engine::AllInScene);
}

void PuzzlePlace::OnDrawDebug()
{
    if (outlinedPart)
        Engine::DebugDrawing::Outline(outlinedPart->Object(), Object().Position(), Object().Rotation(), OutlineColor);
}

} // namespace CodeBase::Halloween
