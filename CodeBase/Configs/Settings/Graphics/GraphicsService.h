/*
 * Offers the engine's quality levels by name and lets one be selected by its index. Construct has
 * to run first: it fills the list of names and takes the shared settings record, whose pointer is
 * null until then.
 */
#pragma once

#include "CodeBase/Configs/Settings/Graphics/IGraphicsService.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"

namespace CodeBase::Configs {

class GraphicsService : public Engine::Owner, public IGraphicsService, public Utility::IConstructed {
public:
    GraphicsService(ISettingsProvider& settingsProvider, SaveLoad::ISaveLoadService& saveLoadService);

    void Construct() override;
    const std::vector<std::string>& GraphicsPresets() const override { return _graphicsPresets; }
    int SelectedGraphics() const override { return _graphicsSettings->graphicsPresetIndex; }
    void SetQualitySettings(int id) override;

private:
    void Apply(int id);

    ISettingsProvider& _settingsProvider;
    SaveLoad::ISaveLoadService& _saveLoadService;
    // Filled once, in the order of the engine's levels, so that positions here match the stored
    // index.
    std::vector<std::string> _graphicsPresets;
    GraphicsSettings* _graphicsSettings = nullptr;
    // Turns Construct into a no-op after its first run.
    bool _constructed = false;
};

} // namespace CodeBase::Configs
