#pragma once

#include "Engine/Timeline/Director.h"

namespace CodeBase::Cutscene {

/// An authoring note that pairs two timelines of one director. It does nothing while the game runs.
class PlayableBindingsCopier : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Director> director;
    Engine::AssetPtr<Engine::Timeline> from;
    Engine::AssetPtr<Engine::Timeline> to;
};

} // namespace CodeBase::Cutscene
