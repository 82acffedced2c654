#pragma once

namespace Engine {
class DataNode;
}

namespace CodeBase::Inventory {

/// A config id in scene data. Checking the assets reports one that the scene's item configurations lack.
struct ItemId {
    int value = 0;

    operator int() const { return value; }
};

void ReadField(const Engine::DataNode& node, ItemId& id);

} // namespace CodeBase::Inventory
