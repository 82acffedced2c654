/*
 * Adds the puzzle and minigame types to the caller's catalog: object inspection, locks, wire
 * drawing, the two bar games and the seasonal counters and puzzles. Each call covers one puzzle
 * family with its parts and its view, where it has one. A new part belongs in the call of its
 * family, together with an include that declares it.
 */
#include "CodeBase/Halloween/HalloweenView.h"
#include "CodeBase/Halloween/PuzzleHandler.h"
#include "CodeBase/Halloween/PuzzlePart.h"
#include "CodeBase/Halloween/PuzzlePlace.h"
#include "CodeBase/LockInteractive/LockComponent.h"
#include "CodeBase/LockInteractive/LockHint.h"
#include "CodeBase/LockInteractive/LockPart.h"
#include "CodeBase/LockInteractive/LockSystemRegistrar.h"
#include "CodeBase/LockInteractive/LockTweenActivator.h"
#include "CodeBase/ObjectInspection/FadePostprocessingHandler.h"
#include "CodeBase/ObjectInspection/InspectionComponentEvents.h"
#include "CodeBase/StopTheBarMiniGame/StopTheBarComponent.h"
#include "CodeBase/StopTheBarMiniGame/UI/StopTheBarMiniGameView.h"
#include "CodeBase/StopTheBarMiniGame2/StopTheBarComponent2.h"
#include "CodeBase/StopTheBarMiniGame2/StopTheBarComponent2Reward.h"
#include "CodeBase/StopTheBarMiniGame2/UI/StopTheBarMiniGameView2.h"
#include "CodeBase/Types/GameTypes.h"
#include "CodeBase/Winter/WinterHandler.h"
#include "CodeBase/Winter/WinterView.h"
#include "CodeBase/WireDrawing/Electron.h"
#include "CodeBase/WireDrawing/UI/WireDrawingView.h"
#include "CodeBase/WireDrawing/Wire.h"
#include "CodeBase/WireDrawing/WireDrawingComponent.h"
#include "CodeBase/WireDrawing/WireStart.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterPuzzleTypes(Engine::TypeCatalog& catalog)
{
    // InspectionComponent is declared through one of the included headers, as no include bears its
    // name.
    catalog.Add<ObjectInspection::InspectionComponent, ObjectInspection::InspectionComponentEvents,
                ObjectInspection::FadePostprocessingHandler>();
    catalog.Add<LockInteractive::LockComponent, LockInteractive::LockPart, LockInteractive::LockHint,
                LockInteractive::LockTweenActivator, LockInteractive::LockSystemRegistrar>();
    // These work as a set: a WireDrawingComponent holds a list of Wires, and each Wire requires a
    // WireStart and an Electron.
    catalog.Add<WireDrawing::WireDrawingComponent, WireDrawing::Wire, WireDrawing::WireStart, WireDrawing::Electron,
                WireDrawing::UI::WireDrawingView>();
    catalog.Add<StopTheBarMiniGame::StopTheBarComponent, StopTheBarMiniGame::UI::StopTheBarMiniGameView>();
    // The second bar game has its own namespace and also a 2 in each class name, so its names
    // differ from the first game's even without their namespaces.
    catalog.Add<StopTheBarMiniGame2::StopTheBarComponent2, StopTheBarMiniGame2::StopTheBarComponent2Reward,
                StopTheBarMiniGame2::UI::StopTheBarMiniGameView2>();
    catalog.Add<Halloween::PuzzleHandler, Halloween::PuzzlePart, Halloween::PuzzlePlace, Halloween::HalloweenView,
                Halloween::PuzzleView>();
    catalog.Add<Winter::WinterHandler, Winter::WinterView>();
}

} // namespace CodeBase
