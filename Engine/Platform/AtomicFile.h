#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The contents of a regular file. Throws `std::system_error`.
std::string ReadWholeFile(const std::filesystem::path& path);

/// Replaces a file so that a crash or a power cut at any moment leaves either the old contents or the new.
/// The new contents go into a file that the call makes itself, so the result is a plain file even where a link
/// stood. Creates the folder if need be. Throws `std::system_error`.
void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

} // namespace Engine
