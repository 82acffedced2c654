#pragma once

namespace Engine {

enum class AdType { Interstitial = 1, Rewarded = 2 };

/// Where ads come from. A provider also draws `AdManager::Banner`.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual bool IsReady(AdType type) const = 0;
    /// Puts up a full-screen card, and calls `AdManager::CloseCard` when it goes away.
    virtual void Show(AdType type) = 0;
};

} // namespace Engine
