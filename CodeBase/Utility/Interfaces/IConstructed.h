#pragma once

namespace CodeBase::Utility {

/// One-time wiring, after every load unit of the scope has finished.
class IConstructed {
public:
    virtual ~IConstructed() = default;
    virtual void Construct() = 0;
};

} // namespace CodeBase::Utility
