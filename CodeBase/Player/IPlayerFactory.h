#pragma once

#include "CodeBase/Player/Camera/CameraHandler.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"
#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"

namespace CodeBase::Player {

/// The player's two objects, once they have been loaded.
class IPlayerFactory : public ResourceManagement::ILoadUnit {
public:
    virtual Components::PlayerCharacter& Player() const = 0;
    virtual Camera::CameraHandler& CameraHandler() const = 0;
};

} // namespace CodeBase::Player
