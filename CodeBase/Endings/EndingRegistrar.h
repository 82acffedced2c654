#pragma once

#include "CodeBase/Endings/Ending.h"
#include "CodeBase/Endings/SceneEndingData.h"
#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::Endings {

/// Adds the scene's endings and their handler to the gameplay scope.
class EndingRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

    const Engine::RefList<Ending>& Endings() const { return endings; }
    /// The number after the slash on each ending's card.
    int EndingsCount() const { return sceneEndingData.endingsCount; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<Ending> endings;
    SceneEndingData sceneEndingData;
};

} // namespace CodeBase::Endings
