/*
 * Sends a line that passes the level check to the current logger's sink, or to standard error when
 * there is no logger or no sink. Tagged lines and exceptions are turned into text first and then
 * take the same way through `Logger::Write`.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/TypeName.h"

#include <cstdio>

namespace Engine {
namespace {

void Print(LogLevel level, std::string_view line)
{
    // Indexed by `LogLevel`, so the order must match the enum.
    constexpr const char* Labels[] = {"", "warning: ", "error: ", "exception: "};
    // A `string_view` need not end in a zero, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", Labels[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

} // namespace

Logger::Logger(LogLevel lowest, Sink sink) : _lowest(lowest), _sink(std::move(sink)) {}

void Logger::Write(LogLevel level, std::string_view line)
{
    if (!IsOn(level))
        return;
    if (Exists() && level >= LogLevel::Error)
        ++Current()._errorCount;

    if (Exists() && Current()._sink)
        Current()._sink(level, line);
    else
        Print(level, line);
}

void Logger::Write(LogLevel level, std::string_view tag, std::string_view message)
{
    Log::At(level, "{}: {}", tag, message);
}

std::string ExceptionText(const std::exception& error)
{
    return fmt::format("{}: {}", TypeName(typeid(error)), error.what());
}

void Log::Exception(const std::exception& error)
{
    Logger::Write(LogLevel::Exception, ExceptionText(error));
}

} // namespace Engine
