/*
 * Describes the inventory bar from its views, not from the inventory behind them, in the order in
 * which the world lists the slots. A hidden preview means an empty slot, written "-".
 */
#include "Tests/Support/Pockets.h"

#include "CodeBase/Inventory/UI/InventorySlotView.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/UiImage.h"

#include <fmt/format.h>

namespace Tests {

std::string Pockets()
{
    std::vector<std::string> slots;
    for (const auto& view : Engine::World::Current().FindAll<CodeBase::Inventory::UI::InventorySlotView>()) {
        const Engine::SceneObject& preview = *view->Object().Find("Preview");
        const std::string key = preview.IsActive() ? preview.Get<Engine::UiImage>()->Picture()->Key() : "-";
        // Keeps what follows the last slash. Without a slash `rfind` gives `npos`, and adding 1
        // wraps to 0, so "-" stays whole.
        const std::string name = key.substr(key.rfind('/') + 1);
        slots.push_back(view->Object().Find("Selection")->IsActive() ? '[' + name + ']' : name);
    }
    return fmt::format("{}", fmt::join(slots, " "));
}

} // namespace Tests
