#pragma once

#include "Engine/Core/Task.h"

namespace CodeBase::ResourceManagement {

/// Loads assets or records before its scope starts. Only the loading service runs it.
class ILoadUnit {
public:
    virtual ~ILoadUnit() = default;
    virtual Engine::Task<> Load() = 0;
};

} // namespace CodeBase::ResourceManagement
