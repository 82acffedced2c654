#pragma once

#include "CodeBase/ResourceManagement/AssetService.h"
#include "Engine/Scene/World.h"

// What every view proxy does in its `Load`:
//
//     _view = co_await SharedUI::LoadHiddenPanel<DialogueView>(AssetKeys::UI::DialogueView);
namespace CodeBase::SharedUI {

/// Loads the template of that key, puts an instance into the scene, and gives its root's `Panel`.
template <class Panel>
Engine::Task<Engine::Ref<Panel>> LoadPanel(std::string key)
{
    const auto panelTemplate = co_await ResourceManagement::AssetService::Resources.Load<Engine::Template>(key);
    co_return Engine::World::Current().Instantiate<Panel>(*panelTemplate);
}

template <class Panel>
Engine::Task<Engine::Ref<Panel>> LoadHiddenPanel(std::string key)
{
    const Engine::Ref<Panel> panel = co_await LoadPanel<Panel>(key);
    panel->Hide();
    co_return panel;
}

} // namespace CodeBase::SharedUI
