#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {

/// A tree of objects kept as data, and built anew for each use.
class ObjectData : public Asset {
public:
    const Value& Data() const { return _data; }
    void Read(const DataNode& node) override { _data = node.Raw(); }

private:
    Value _data;
};

/// An object with its children, to be instantiated by code or by other data. Written as docs/assets.md says.
class Template : public ObjectData {};

/// The root objects of a scene. Written as docs/assets.md says.
class Scene : public ObjectData {};

} // namespace Engine
