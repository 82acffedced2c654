/*
 * Adds the cutscene, subtitle-track and ending types to the catalog, as one of the groups that
 * `RegisterGameTypes` calls.
 */
#include "CodeBase/Cutscene/CutsceneScope.h"
#include "CodeBase/Cutscene/CutsceneStartTrigger.h"
#include "CodeBase/Cutscene/PlayableBindingsCopier.h"
#include "CodeBase/Cutscene/TimelineExtension/SubtitleTrack.h"
#include "CodeBase/Endings/CutsceneEnding.h"
#include "CodeBase/Endings/EndingRegistrar.h"
#include "CodeBase/Timeline/CutsceneHandler.h"
#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/TypeCatalog.h"

namespace CodeBase {

void RegisterCutsceneTypes(Engine::TypeCatalog& catalog)
{
    using namespace Cutscene;
    // `CutsceneStarter` and `CutsceneHud` have no include of their own name and depend on the
    // other headers.
    catalog
        .Add<CutsceneScope, CutsceneStarter, CutsceneStartTrigger, PlayableBindingsCopier, Cutscene::UI::CutsceneHud>();
    // `Timeline` lies beside `Cutscene`, not inside it, so the directive above does not reach
    // `CutsceneHandler`.
    catalog.Add<TimelineExtension::SubtitleTrack, Timeline::CutsceneHandler>();
    catalog.Add<Endings::CutsceneEnding, Endings::EndingRegistrar>();
}

} // namespace CodeBase
