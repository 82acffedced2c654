/*
 * Turns JSON text into a `Value` by handling parser events. A stack of open objects and arrays
 * collects their contents; closing one hands it to the level below, and the outermost value
 * becomes the result. Faults throw a `DataError`, but with a list to report to, some values are
 * dropped and noted instead.
 */
#include "Engine/Core/Value.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace Engine {
namespace {

/// Builds a `Value` from the parser's events.
class Builder : public nlohmann::json::json_sax_t {
public:
    /// Without `leftOut`, a fault of one value refuses the whole text.
    explicit Builder(std::vector<std::string>* leftOut = nullptr) : _leftOut(leftOut) {}

    Value Take() { return std::move(_result); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(std::int64_t{value}); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(std::move(_open.back().items)); }

    bool number_unsigned(number_unsigned_t value) override
    {
        // A number too large for 64 signed bits is kept as a float, at the cost of its last
        // digits.
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<float>(value));
    }

    bool number_float(number_float_t wide, const string_t& text) override
    {
        // From the text, not from the double: rounding twice can miss by one bit.
        float value = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        // Parsing fails for numbers too large and too small alike, and `wide` tells them apart:
        // 1e60 is a fault, while 1e-60 stays 0.
        if (parsed.ec != std::errc() && std::abs(wide) > 1)
            return LeaveOut(fmt::format("{} is out of range", text));
        return Add(value);
    }

    bool key(string_t& name) override
    {
        // The member starts out null, and the event of its value fills it in through `Add`.
        _open.back().members.push_back({std::move(name), {}});
        return true;
    }

    bool end_object() override
    {
        Value::Object& members = _open.back().members;
        // Names are compared only once the object is complete. A member dropped by `LeaveOut` is
        // gone by then, so a later one of that name is no repeat.
        if (const auto repeated = FindRepeatedName(members)) {
            if (!_leftOut)
                throw DataError(fmt::format("\"{}\" stands twice in one object", *repeated));
            KeepFirstOfEachName(members);
        }
        return Close(std::move(members));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const std::string_view message = error.what();
        // Cuts off the bracketed identifier with which the library begins its messages.
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    // A hundred levels may be open at once; the next one is refused. This also bounds the
    // recursion of code that walks or destroys a `Value`.
    static constexpr std::size_t DeepestNesting = 100;

    // An object or array that has begun but not ended. Only one of `members` and `items` is
    // filled, depending on `isObject`.
    struct Level {
        bool isObject = false;
        Value::Object members;
        Value::Array items;
        // In `[1, 1e60, 2]` the last element is stored at index 1, but this count still gives its
        // place in the text, 2.
        std::size_t begun = 0; // elements of an array, left out or not
    };

    static std::optional<std::string> FindRepeatedName(const Value::Object& members)
    {
        // Views are sorted instead of the members, whose order must survive.
        std::vector<std::string_view> names;
        names.reserve(members.size());
        for (const Value::Member& member : members)
            names.push_back(member.name);
        std::ranges::sort(names);
        if (const auto repeated = std::ranges::adjacent_find(names); repeated != names.end())
            return std::string(*repeated);
        return std::nullopt;
    }

    // Needs `_leftOut`, which the caller has checked. `{"a":1,"b":2,"a":3}` keeps `a` as 1 and `b`
    // as 2.
    void KeepFirstOfEachName(Value::Object& members)
    {
        Value::Object kept;
        for (Value::Member& member : members) {
            if (std::ranges::find(kept, member.name, &Value::Member::name) == kept.end())
                kept.push_back(std::move(member));
            else
                _leftOut->push_back(
                    fmt::format("{}: stands twice in one object; the first is read", Path(member.name)));
        }
        members = std::move(kept);
    }

    /// Where the value being read goes, as `outer.inner[3]`; `last` names the innermost member instead of the
    /// member last begun.
    std::string Path(std::string_view last = {}) const
    {
        std::string path;
        for (const Level& level : _open) {
            if (!level.isObject) {
                // An element is counted only when it is added or left out, so during its reading
                // the count is its own index.
                path += fmt::format("[{}]", level.begun);
                continue;
            }
            // When an object closes, its last member need not be the repeated one, so the caller
            // passes the name.
            const bool innermost = &level == &_open.back() && !last.empty();
            path += fmt::format("{}{}", path.empty() ? "" : ".", innermost ? last : level.members.back().name);
        }
        return path;
    }

    bool LeaveOut(std::string fault)
    {
        // A faulty value outside any object or array leaves nothing to keep, so it throws even
        // with a list.
        if (!_leftOut || _open.empty())
            throw DataError(std::move(fault));
        // The path must be built first, since the steps below remove the member or move the index
        // on.
        _leftOut->push_back(fmt::format("{}: {}", Path(), fault));
        if (_open.back().isObject)
            _open.back().members.pop_back();
        else
            ++_open.back().begun;
        return true;
    }

    bool Open(bool isObject)
    {
        if (_open.size() == DeepestNesting)
            throw DataError("nested too deeply");
        _open.push_back({isObject});
        return true;
    }

    bool Close(Value value)
    {
        // `value` already owns the contents moved out of the level, which can therefore go. `Add`
        // then sees the enclosing level on top.
        _open.pop_back();
        return Add(std::move(value));
    }

    // Returning true tells the parser to go on.
    bool Add(Value value)
    {
        if (_open.empty())
            _result = std::move(value);
        else if (_open.back().isObject)
            _open.back().members.back().value = std::move(value);
        else {
            _open.back().items.push_back(std::move(value));
            ++_open.back().begun;
        }
        return true;
    }

    // Not owned; null makes the faults that could be left out throw.
    std::vector<std::string>* _leftOut;
    std::vector<Level> _open;
    Value _result;
};

} // namespace

Value Value::Parse(std::string_view text)
{
    Builder builder;
    // The result is not checked because `parse_error` throws for malformed text.
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

Value Value::ParseLeavingOut(std::string_view text, std::vector<std::string>& leftOut)
{
    // Lines are appended to `leftOut` without clearing it. Malformed text and too deep nesting
    // still throw.
    Builder builder(&leftOut);
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

} // namespace Engine
