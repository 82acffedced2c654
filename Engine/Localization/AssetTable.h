#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Localization/Translations.h"

namespace Engine {

/// Keys of assets that differ by language, such as voices. The table "Name" is the asset "Strings/Name".
class AssetTable : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Finds lost assets. Loading does not look: it would read the bundles of every language at the first spoken line.
    void Check() override;

    const Translations* Find(std::string_view key) const;

private:
    std::map<std::string, Translations, std::less<>> entries;
};

} // namespace Engine
