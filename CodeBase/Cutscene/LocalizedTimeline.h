#pragma once

#include "Engine/Localization/LocalizedAsset.h"
#include "Engine/Timeline/Timeline.h"

namespace CodeBase::Cutscene {

/// An entry of an asset table under which each language may file its own timeline.
using LocalizedTimeline = Engine::LocalizedAsset<Engine::Timeline>;

} // namespace CodeBase::Cutscene
