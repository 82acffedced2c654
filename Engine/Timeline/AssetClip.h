#pragma once

#include "Engine/Localization/LocalizedAsset.h"
#include "Engine/Timeline/Track.h"

namespace Engine {

/// A timeline clip that plays an asset, which may differ by language.
template <class T>
class AssetClip : public TimelineClip {
public:
    void Describe(Fields& fields)
    {
        TimelineClip::Describe(fields);
        fields.Optional("clip", clip)
            .Optional("localizedClip", localizedClip)
            .Rule("clip", "either this or \"localizedClip\" is needed",
                  [this] { return !clip != localizedClip.IsEmpty(); });
    }

protected:
    AssetPtr<T> Load() const { return localizedClip ? localizedClip.Load() : clip; }

private:
    AssetPtr<T> clip;
    LocalizedAsset<T> localizedClip;
};

} // namespace Engine
