#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Data that cannot be read. The message says where and why, one fault to a line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order. Asking for the wrong kind throws a `DataError`.
class Value {
public:
    struct Member;
    using Array = std::vector<Value>;
    using Object = std::vector<Member>;

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(float value);
    Value(const char* value);
    Value(std::string value);
    Value(Array value);
    Value(Object value);

    static Value Parse(std::string_view text);
    /// As `Parse`, but a number out of range, or a later member of a name that stands twice in one object, is left
    /// out of the value instead of refusing the whole text; `leftOut` gets a line for each, beginning with its path
    /// (`volume`, `items[2]`). For data that loses least by keeping the rest.
    static Value ParseLeavingOut(std::string_view text, std::vector<std::string>& leftOut);
    /// Without any white space. A float always has a point or an exponent, and reads back bit for bit.
    std::string ToText() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_data); }
    bool IsBool() const { return std::holds_alternative<bool>(_data); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_data); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<float>(_data); }
    bool IsString() const { return std::holds_alternative<std::string>(_data); }
    bool IsArray() const { return std::holds_alternative<Array>(_data); }
    bool IsObject() const { return std::holds_alternative<Object>(_data); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    int AsInt() const;
    /// Also takes an integer.
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member of that name, or null if there is none or this is no object.
    const Value* Find(std::string_view name) const;
    /// "a number", "a text", ...: for messages.
    const char* KindName() const;

private:
    template <class T>
    const T& As(const char* expected) const;

    std::variant<std::monostate, bool, std::int64_t, float, std::string, Array, Object> _data;
};

struct Value::Member {
    std::string name;
    Value value;
};

} // namespace Engine
