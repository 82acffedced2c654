#pragma once

#include <string>
#include <vector>

namespace CodeBase::Configs {

class IGraphicsService {
public:
    virtual ~IGraphicsService() = default;
    /// The names of the quality levels, lowest first.
    virtual const std::vector<std::string>& GraphicsPresets() const = 0;
    virtual int SelectedGraphics() const = 0;
    /// Applies and saves.
    virtual void SetQualitySettings(int id) = 0;
};

} // namespace CodeBase::Configs
