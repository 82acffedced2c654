#pragma once

#include "Tests/Support/Stage.h"

namespace Tests {

/// The real start-up and root scope, leading to a main menu with nothing in it.
inline Setup WithBareMenu(Setup setup = {})
{
    setup.files.emplace("Scenes/MainMenu.json", R"({"type": "Scene", "objects": [
        {"name": "Scope", "components": {"EmptyScope": {"parent": "BootstrapScope"}}}]})");
    return setup;
}

[[nodiscard]] inline bool RunUntilScene(Stage& stage, std::string_view key)
{
    return stage.RunUntil([key] { return Engine::World::Current().SceneKey() == key; });
}

} // namespace Tests
