#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::QuestsFlow {

/// Says in words where its object stands and how to get there, for a hint whose marker lies at or below it. A marker
/// seen through a wall can seem to stand in that wall, so the hint also names the room.
class PlaceName : public Engine::Component {
public:
    const Engine::LocalizedString& Words() const { return words; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::LocalizedString words;
};

} // namespace CodeBase::QuestsFlow
