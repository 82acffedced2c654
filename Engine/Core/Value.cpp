/*
 * Stores one of seven kinds of data in a variant and reads it back with a check of the kind. The
 * typed readers go through `As`, which throws with the expected and the found kind; `Find` returns
 * null instead.
 */
#include "Engine/Core/Value.h"

#include <fmt/core.h>

#include <utility>

namespace Engine {

Value::Value() = default;

Value::Value(bool value) : _data(value) {}

// Widened, so that integers have a single kind in the variant.
Value::Value(int value) : _data(std::int64_t{value}) {}

Value::Value(std::int64_t value) : _data(value) {}

Value::Value(float value) : _data(value) {}

// Without this overload a text literal would convert to `bool`.
Value::Value(const char* value) : _data(std::string(value)) {}

Value::Value(std::string value) : _data(std::move(value)) {}

Value::Value(Array value) : _data(std::move(value)) {}

Value::Value(Object value) : _data(std::move(value)) {}

template <class T>
const T& Value::As(const char* expected) const
{
    if (const T* value = std::get_if<T>(&_data))
        return *value;
    throw DataError(fmt::format("expected {}, found {}", expected, KindName()));
}

bool Value::AsBool() const
{
    return As<bool>("true or false");
}

std::int64_t Value::AsInteger() const
{
    return As<std::int64_t>("a whole number");
}

int Value::AsInt() const
{
    // 3000000000 fits the stored 64 bits but not an `int`, and throws here instead of being cut
    // short.
    if (!std::in_range<int>(AsInteger()))
        throw DataError(fmt::format("{} is out of range", AsInteger()));
    return static_cast<int>(AsInteger());
}

float Value::AsFloat() const
{
    // Integers above 16777216 may be rounded, as a float has 24 significant bits.
    return IsInteger() ? static_cast<float>(AsInteger()) : As<float>("a number");
}

const std::string& Value::AsString() const
{
    return As<std::string>("a text");
}

const Value::Array& Value::AsArray() const
{
    return As<Array>("a list");
}

const Value::Object& Value::AsObject() const
{
    return As<Object>("an object");
}

const Value* Value::Find(std::string_view name) const
{
    if (const auto* members = std::get_if<Object>(&_data)) {
        for (const Member& member : *members) {
            if (member.name == name)
                return &member.value;
        }
    }
    return nullptr;
}

const char* Value::KindName() const
{
    // Indexed by the variant's active alternative, so the order must match the declaration of
    // `_data`.
    constexpr const char* Names[] = {"null",   "true or false", "a whole number", "a fraction",
                                     "a text", "a list",        "an object"};
    return Names[_data.index()];
}

} // namespace Engine
