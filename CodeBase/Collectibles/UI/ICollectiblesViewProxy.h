#pragma once

namespace CodeBase::Collectibles::UI {

/// The way to the collectibles screen.
class ICollectiblesViewProxy {
public:
    virtual ~ICollectiblesViewProxy() = default;

    virtual void Show() = 0;
};

} // namespace CodeBase::Collectibles::UI
