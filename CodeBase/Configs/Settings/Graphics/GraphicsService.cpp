/*
 * Applies the saved quality level at the start and keeps the record in step with the level that
 * the engine uses.
 */
#include "CodeBase/Configs/Settings/Graphics/GraphicsService.h"

#include "Engine/Rendering/Quality.h"

namespace CodeBase::Configs {

GraphicsService::GraphicsService(ISettingsProvider& settingsProvider, SaveLoad::ISaveLoadService& saveLoadService)
    : _settingsProvider(settingsProvider), _saveLoadService(saveLoadService)
{
}

void GraphicsService::Construct()
{
    // A second run would append the level names again and double the list.
    if (std::exchange(_constructed, true))
        return;
    _graphicsSettings = &_settingsProvider.GraphicsSettings();
    for (const Engine::QualityLevel& level : Engine::Quality::Levels)
        _graphicsPresets.emplace_back(level.name);
    // May correct the record, but saves nothing; that is left to SetQualitySettings.
    Apply(_graphicsSettings->graphicsPresetIndex);
}

void GraphicsService::SetQualitySettings(int id)
{
    Apply(id);
    _saveLoadService.SaveData(*_graphicsSettings);
    _saveLoadService.SaveSettings();
}

void GraphicsService::Apply(int id)
{
    // A saved level may no longer exist; the nearest one stands in.
    Engine::Quality::SetLevel(id);
    // Read back instead of copied from the id, so that the record holds the level really in force.
    _graphicsSettings->graphicsPresetIndex = Engine::Quality::Level();
}

} // namespace CodeBase::Configs
