/*
 * Reads an item id from scene data and, when the data is being checked, queues a test that the
 * scene's configurations know it. The id is stored either way.
 */
#include "CodeBase/Inventory/ItemId.h"

#include "CodeBase/Inventory/InventoryConfigsSceneHandler.h"
#include "Engine/Assets/FieldKind.h"

#include <fmt/core.h>

namespace CodeBase::Inventory {

Engine::FieldKind KindOf(std::type_identity<ItemId>)
{
    return {"item id: a `configID` in `Configs/InventoryObjectConfigs`"};
}

void ReadField(const Engine::DataNode& node, ItemId& id)
{
    id.value = node.AsInt();

    Engine::DataReport& report = node.Source().Report();
    if (!report.TriesRules())
        return;
    // The node and the id are copied because this call will have returned when the check runs; the
    // report is captured by reference and must still exist then.
    report.Defer([node, id, &report] {
        Engine::Ref<InventoryConfigsSceneHandler> configs;
        Engine::AllInScene(node, configs);
        // A template that is checked by itself has no configurations around it.
        if (configs && !configs->InventoryObjectConfigs().Find(id))
            report.Add(node.Source().Fault(node.Path(), fmt::format("no item has the config id {}", id.value)));
    });
}

} // namespace CodeBase::Inventory
