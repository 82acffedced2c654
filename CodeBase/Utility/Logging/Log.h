/*
 * Defines the shared loggers, one object each for the whole program.
 */
#pragma once

#include "CodeBase/Utility/Logging/TagLog.h"

namespace CodeBase::Utility::Log {

inline const TagLog Default{""};
inline const TagLog Loading{"LOADING"};
inline const TagLog Boot{"BOOT"};

} // namespace CodeBase::Utility::Log
