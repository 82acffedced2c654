#pragma once

namespace CodeBase::Utility {

/// Per-frame work that the scene's flow drives, and can pause.
class IManagedUpdate {
public:
    virtual ~IManagedUpdate() = default;
    virtual void Tick(float deltaTime) = 0;
};

} // namespace CodeBase::Utility
