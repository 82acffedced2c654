#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Localization/Locale.h"

namespace Engine {

/// The asset "Locales": a game's languages. The first stands in for whatever another lacks.
class LocaleList : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    std::vector<Locale> locales;
};

} // namespace Engine
