#pragma once

namespace CodeBase::HideAndSeek {

class IHideAndSeekSystem {
public:
    virtual ~IHideAndSeekSystem() = default;
    /// While this holds, no NPC's sight is updated.
    virtual bool IsPlayerHidden() const = 0;
};

} // namespace CodeBase::HideAndSeek
