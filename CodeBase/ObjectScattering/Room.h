#pragma once

#include "CodeBase/ObjectScattering/ObjectScatteringPlace.h"

namespace CodeBase::ObjectScattering {

/// A group of places that takes only so many items.
class Room : public Engine::Component {
public:
    const std::vector<Engine::Ref<ObjectScatteringPlace>>& Places() const { return places; }
    /// It is not full, and has a free place for some item.
    bool CanPlace() const;
    void ActivatePlace(ObjectScatteringPlace& place);

private:
    void Describe(Engine::Fields& fields) override;

    std::vector<Engine::Ref<ObjectScatteringPlace>> places;
    int maxItems = 0;
    int _currentPlacedItems = 0;
};

} // namespace CodeBase::ObjectScattering
