#pragma once

#include "Engine/Injection/Scope.h"

/// Gives a scene the root scope's services and nothing else.
class EmptyScope : public Engine::Scope {
private:
    void Configure(Engine::ContainerBuilder&) override {}
};
