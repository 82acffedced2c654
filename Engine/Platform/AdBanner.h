#pragma once

namespace Engine {

enum class BannerSize { Standard = 1, Wide = 2 };
enum class BannerPosition { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight };

/// The banner as the game wants it; the provider draws it accordingly.
struct AdBanner {
    BannerSize size = BannerSize::Standard;
    BannerPosition position = BannerPosition::TopCenter;
    bool visible = false;

    bool operator==(const AdBanner&) const = default;
};

} // namespace Engine
