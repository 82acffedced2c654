#pragma once

#include "Engine/Core/Log.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// One line of `--help`: an option with what it needs, and what it does.
struct OptionLine {
    std::string_view option;
    std::string_view meaning;
};

/// What stands in for the device and the editor. Game code reads none of it.
struct Options {
    /// Where several folders have an asset, the first holds.
    std::vector<std::string> assetFolders;
    std::string profileFolder;
    /// The scene to start with, if not the first of the build list.
    std::string firstScene;
    int width = 1280;
    int height = 720;
    std::optional<std::uint64_t> seed;
    std::optional<int> frames;
    std::string screenshot;
    bool phone = false;
    bool headless = false;
    /// A window without sound, for tools and tests.
    bool silent = false;
    bool debugDraw = false;
    bool check = false;
    /// Prints the component reference instead of running.
    bool components = false;
    bool verbose = false;
    /// Print `Help()` and do nothing else.
    bool help = false;
    /// Takes the log instead of standard error.
    Logger::Sink logSink;

    /// Throws `std::invalid_argument` with one clear line.
    static Options Parse(std::span<char* const> arguments);
    /// Every option, in the order in which `--help` lists them.
    static std::span<const OptionLine> Lines();
    /// The line of an option, such as "--size"; a program that passes some of the options on lists them with this.
    static const OptionLine& Line(std::string_view option);
    /// One line for each, as `--help` prints them.
    static std::string Help(std::span<const OptionLine> lines = Lines());
};

} // namespace Engine
