/*
 * Reads the command line into Options and lays out the list of options for help. Parse walks the
 * arguments once, starting from the defaults, and throws std::invalid_argument at the first one
 * that it cannot use; the rule that spans several options is checked after the walk. The help text
 * comes from a separate table, which Lines, Line and Help read and Parse does not.
 */
#include "Engine/Host/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

// Parse has its own chain of comparisons, so a new option needs an entry in both. An entry must
// begin with the bare name, since Line searches by it.
constexpr OptionLine HostLines[] = {
    {"--phone", "report a mobile platform"},
    {"--size WxH", "window size"},
    {"--assets DIR", "where data is read"},
    {"--profile DIR", "where saves are kept"},
    {"--seed N", "seed every random generator"},
    {"--headless", "no window or sound; frames of 1/60 s as fast as they compute"},
    {"--frames N", "stop after N frames; exit status 1 if an error was logged"},
    {"--screenshot FILE", "save the last of those frames as PNG (in a window)"},
    {"--debug-draw", "draw outlines and debug lines"},
    {"--check", "load every asset and print every fault; exit status 1 if there is one"},
    {"--components", "print the reference of every type that data may name, in Markdown"},
    {"--verbose", "also log information"},
    {"--help, -h", "list the options and stop"},
};
/// Where the meanings start, so that they stand in one column.
constexpr int MeaningColumn = 21;

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

// The whole text must be a number within the bounds, both included. std::from_chars stops at the
// first character that does not fit, so "12px" leaves `end` short of the text's end and is
// refused, as are an empty text and a number too large for the type.
template <class Number>
Number ParseNumber(std::string_view option, std::string_view text, Number min, Number max)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < min || number > max)
        throw std::invalid_argument(fmt::format("{} needs a number from {} to {}, not \"{}\"", option, min, max, text));
    return number;
}

void ParseSize(std::string_view text, Options& options)
{
    // "1280x720" splits at index 4 into 1280 and 720. In "1280x720x2" the second part is "720x2",
    // which ParseNumber refuses.
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        throw std::invalid_argument(fmt::format("--size needs a size such as 1280x720, not \"{}\"", text));
    options.width = ParseNumber("--size", text.substr(0, cross), SmallestSide, LargestSide);
    options.height = ParseNumber("--size", text.substr(cross + 1), SmallestSide, LargestSide);
}

// An XDG_DATA_HOME that is set but empty counts as unset. If HOME is missing too, the folder lies
// below the current one.
std::string DefaultProfileFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fmt::format("{}/tiptoe", data);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/tiptoe", home ? home : ".");
}

} // namespace

Options Options::Parse(std::span<char* const> arguments)
{
    Options options;
    options.profileFolder = DefaultProfileFolder();

    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view option = arguments[index];
        // Moves the loop's own index onto the value, so that the loop goes on behind it; call it
        // just once for an option. `option` still views the earlier argument, so the message names
        // the right one.
        const auto value = [&]() -> std::string {
            if (++index == arguments.size())
                throw std::invalid_argument(fmt::format("{} needs a value", option));
            return arguments[index];
        };

        if (option == "--help" || option == "-h")
            options.help = true;
        else if (option == "--phone")
            options.phone = true;
        else if (option == "--headless")
            options.headless = true;
        else if (option == "--debug-draw")
            options.debugDraw = true;
        else if (option == "--check")
            options.check = options.headless = true;
        else if (option == "--components")
            options.components = options.headless = true;
        else if (option == "--verbose")
            options.verbose = true;
        else if (option == "--size")
            ParseSize(value(), options);
        else if (option == "--assets")
            options.assetFolders = {value()};
        else if (option == "--profile")
            options.profileFolder = value();
        else if (option == "--screenshot")
            options.screenshot = value();
        else if (option == "--seed")
            options.seed = ParseNumber(option, value(), std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
        else if (option == "--frames")
            options.frames = ParseNumber(option, value(), 1, std::numeric_limits<int>::max());
        else
            throw std::invalid_argument(fmt::format("unknown option \"{}\"", option));
    }

    // Returns before the check below, so that help is given even beside an incomplete
    // --screenshot.
    if (options.help)
        return options;
    // Checked after the loop because the options may come in any order. --check and --components
    // count as headless here.
    if (!options.screenshot.empty() && (!options.frames || options.headless))
        throw std::invalid_argument("--screenshot needs --frames and a window");
    return options;
}

std::span<const OptionLine> Options::Lines()
{
    return HostLines;
}

const OptionLine& Options::Line(std::string_view option)
{
    // The option's name is its first word: "--size" of "--size WxH", "--help" of "--help, -h".
    const auto found = std::ranges::find_if(HostLines, [option](const OptionLine& line) {
        return line.option.substr(0, line.option.find_first_of(" ,")) == option;
    });
    if (found == std::end(HostLines))
        throw std::invalid_argument(fmt::format("no option \"{}\"", option));
    return *found;
}

std::string Options::Help(std::span<const OptionLine> lines)
{
    std::string help;
    // The option is padded to 21 characters, so "--size WxH" gets 11 spaces; a longer one than
    // that would push its meaning out of the column.
    for (const OptionLine& line : lines)
        help += fmt::format("  {:<{}}{}\n", line.option, MeaningColumn, line.meaning);
    return help;
}

} // namespace Engine
