/*
 * Writes log lines at a level chosen by the method, with a prefix built once in the constructor.
 */
#pragma once

#include "Engine/Core/Log.h"

namespace CodeBase::Utility {

/// Puts a fixed tag in front of each line.
class TagLog {
public:
    // The brackets and the space are part of the stored prefix: "BOOT" becomes "[BOOT] ". An empty
    // tag is tested first, as it would otherwise print "[] ".
    explicit TagLog(std::string_view tag) : _tag(tag.empty() ? std::string() : fmt::format("[{}] ", tag)) {}

    void D(std::string_view message) const { Engine::Logger::Write(Engine::LogLevel::Information, _tag, message); }
    void W(std::string_view message) const { Engine::Logger::Write(Engine::LogLevel::Warning, _tag, message); }
    void E(std::string_view message) const { Engine::Logger::Write(Engine::LogLevel::Error, _tag, message); }

    // Exceptions get a level of their own, apart from the Error level of the text overload.
    void E(const std::exception& exception) const
    {
        Engine::Logger::Write(Engine::LogLevel::Exception, _tag, Engine::ExceptionText(exception));
    }

private:
    std::string _tag;
};

} // namespace CodeBase::Utility
