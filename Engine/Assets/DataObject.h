#pragma once

#include "Engine/Core/Lifetime.h"

namespace Engine {

class Fields;

/// Something that data can create by its type's name: a component, an asset, a timeline track.
class DataObject : public Owner {
public:
    /// Declares what data may set and call. Loading, copying a template and checking all work from it.
    /// It also runs whenever an operation is looked up, so it does nothing but declare.
    virtual void Describe(Fields&) {}
};

} // namespace Engine
