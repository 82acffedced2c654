/*
 * Supplies fallbacks for two of three optional fields; the one for `from` reads director, so
 * director must be described first, and it yields null without one.
 */
#include "CodeBase/Cutscene/PlayableBindingsCopier.h"

namespace CodeBase::Cutscene {

void PlayableBindingsCopier::Describe(Engine::Fields& fields)
{
    fields.Optional("director", director, [this] { director = Object().GetInChildren<Engine::Director>(); })
        .Optional("from", from, [this] { from = director ? director->AssignedTimeline() : nullptr; })
        .Optional("to", to);
}

} // namespace CodeBase::Cutscene
