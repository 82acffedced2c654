#pragma once

#include <string_view>

namespace CodeBase::Utility::StringExtensions {

/// A null in a saved record is read as the empty text, so that is all there is to test.
inline bool IsNullOrEmpty(std::string_view text)
{
    return text.empty();
}

} // namespace CodeBase::Utility::StringExtensions
