#pragma once

#include "Engine/Core/Ambient.h"

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Information, Warning, Error, Exception };

/// Where log lines go: standard error, unless a sink takes them.
class Logger : public Ambient<Logger> {
public:
    using Sink = std::function<void(LogLevel, std::string_view line)>;

    explicit Logger(LogLevel lowest = LogLevel::Warning, Sink sink = {});

    static bool IsOn(LogLevel level) { return level >= (Exists() ? Current()._lowest : LogLevel::Warning); }
    static void Write(LogLevel level, std::string_view line);
    /// Writes the tag, a colon and a blank, then the message.
    static void Write(LogLevel level, std::string_view tag, std::string_view message);

    /// Lines written at error or exception level.
    int ErrorCount() const { return _errorCount; }

private:
    LogLevel _lowest;
    Sink _sink;
    int _errorCount = 0;
};

/// The exception's type and message.
std::string ExceptionText(const std::exception& error);

/// Nothing is formatted while a line's level is off.
namespace Log {

template <class... Args>
void At(LogLevel level, fmt::format_string<Args...> format, Args&&... args)
{
    if (Logger::IsOn(level))
        Logger::Write(level, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Information(fmt::format_string<Args...> format, Args&&... args)
{
    At(LogLevel::Information, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    At(LogLevel::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    At(LogLevel::Error, format, std::forward<Args>(args)...);
}

void Exception(const std::exception& error);

} // namespace Log

/// Runs a callback of the game. An exception that leaves it is logged, and the frame goes on.
template <class Function>
void Guarded(Function&& function)
{
    try {
        function();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace Engine
