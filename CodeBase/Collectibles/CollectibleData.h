#pragma once

#include "CodeBase/SaveLoad/ISavedData.h"

namespace CodeBase::Collectibles {

struct CollectibleData : SaveLoad::ISavedData {
    static constexpr char InternalKey[] = "CollectibleData";

    /// Ids, in the order in which they were found.
    std::vector<int> collectedItems;

    std::string Key() const override { return InternalKey; }
    void ListFields(SaveLoad::RecordFields& fields) override { fields.Add("collectedItems", collectedItems); }
};

} // namespace CodeBase::Collectibles
