#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace Engine {

/// The doc comments of the classes that one program is built from, which its component reference shows.
class ClassPurposes {
public:
    /// A qualified name, such as "Engine::AudioSource", and its comment.
    using Entry = std::pair<std::string_view, std::string_view>;

    ClassPurposes() = default;
    /// `entries` are sorted by name, and outlive this.
    constexpr explicit ClassPurposes(std::span<const Entry> entries) : _entries(entries) {}

    /// Empty for a class without a comment.
    std::string_view Of(std::string_view qualifiedName) const;

private:
    std::span<const Entry> _entries;
};

/// Each program that prints the component reference is built with its own, which tiptoe-purposes writes from the
/// headers of the folders that the program is made of.
ClassPurposes ProgramClassPurposes();

} // namespace Engine
