#pragma once

#include "CodeBase/SaveLoad/RecordFields.h"

#include <memory>

namespace CodeBase::SaveLoad {

/// A persistent record. Its users share it with the save service, so it is always made with `std::make_shared`.
class ISavedData : public std::enable_shared_from_this<ISavedData> {
public:
    virtual ~ISavedData() = default;
    /// The same for every record of a class.
    virtual std::string Key() const = 0;
    virtual void ListFields(RecordFields& fields) = 0;
};

/// Marks the records that can be written without the progress records.
class ISettingsData : public ISavedData {};

} // namespace CodeBase::SaveLoad
