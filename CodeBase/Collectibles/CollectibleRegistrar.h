#pragma once

#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::Collectibles {

/// Adds the collectibles screen, and the service that it reads, to the menu.
class CollectibleRegistrar : public Utility::IRegistrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;
};

} // namespace CodeBase::Collectibles
