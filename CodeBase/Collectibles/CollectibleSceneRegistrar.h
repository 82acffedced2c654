#pragma once

#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::Collectibles {

class CollectibleComponent;

/// Adds a scene's pickups and the service that records them.
class CollectibleSceneRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<CollectibleComponent> collectibleComponents;
};

} // namespace CodeBase::Collectibles
