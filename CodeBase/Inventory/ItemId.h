#pragma once

#include <type_traits>

namespace Engine {
class DataNode;
struct FieldKind;
} // namespace Engine

namespace CodeBase::Inventory {

/// A config id in scene data. Checking the assets reports one that the scene's item configurations lack.
struct ItemId {
    int value = 0;

    operator int() const { return value; }
};

void ReadField(const Engine::DataNode& node, ItemId& id);
Engine::FieldKind KindOf(std::type_identity<ItemId>);

} // namespace CodeBase::Inventory
