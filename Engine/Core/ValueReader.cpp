#include "Engine/Core/Value.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// Builds a `Value` from the parser's events.
class Builder : public nlohmann::json::json_sax_t {
public:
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
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<float>(value));
    }

    bool number_float(number_float_t wide, const string_t& text) override
    {
        // From the text, not from the double: rounding twice can miss by one bit.
        float value = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        if (parsed.ec != std::errc() && std::abs(wide) > 1)
            throw DataError(fmt::format("{} is out of range", text));
        return Add(value);
    }

    bool key(string_t& name) override
    {
        _open.back().members.push_back({std::move(name), {}});
        return true;
    }

    bool end_object() override
    {
        RefuseRepeatedNames(_open.back().members);
        return Close(std::move(_open.back().members));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    static constexpr std::size_t DeepestNesting = 100;

    struct Level {
        bool isObject = false;
        Value::Object members;
        Value::Array items;
    };

    static void RefuseRepeatedNames(const Value::Object& members)
    {
        std::vector<std::string_view> names;
        names.reserve(members.size());
        for (const Value::Member& member : members)
            names.push_back(member.name);
        std::ranges::sort(names);
        if (const auto repeated = std::ranges::adjacent_find(names); repeated != names.end())
            throw DataError(fmt::format("\"{}\" stands twice in one object", *repeated));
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
        _open.pop_back();
        return Add(std::move(value));
    }

    bool Add(Value value)
    {
        if (_open.empty())
            _result = std::move(value);
        else if (_open.back().isObject)
            _open.back().members.back().value = std::move(value);
        else
            _open.back().items.push_back(std::move(value));
        return true;
    }

    std::vector<Level> _open;
    Value _result;
};

} // namespace

Value Value::Parse(std::string_view text)
{
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

} // namespace Engine
