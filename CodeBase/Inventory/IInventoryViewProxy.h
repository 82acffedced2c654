#pragma once

namespace CodeBase::Inventory {

/// The inventory bar, which full-screen activities hide. Calls are not counted: the last one wins.
class IInventoryViewProxy {
public:
    virtual ~IInventoryViewProxy() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// For an ending: an activity that is still closing cannot bring the bar back.
    virtual void HideForGood() = 0;
};

} // namespace CodeBase::Inventory
