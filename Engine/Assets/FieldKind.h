#pragma once

#include "Engine/Assets/DataObject.h"
#include "Engine/Core/Math.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// How the component reference (`--components`) shows each kind of field. A type with a `ReadField` of its own adds
// `FieldKind KindOf(std::type_identity<T>)` beside it, and may add `std::string ShownValue(const T&)`.
namespace Engine {

/// A kind of field as the reference shows it.
struct FieldKind {
    /// Markdown, such as "number" or "list of texts". "{}" stands for the catalogued types that fit `fits`.
    std::string text;
    /// The type that a reference, an asset or a typed record must have.
    const std::type_info* fitsType = nullptr;
    bool (*fits)(const DataObject&) = nullptr;
    /// Declares the fields of a record.
    std::function<void(Fields&)> record;

    /// "{}" stands for the catalogued types that derive from T.
    template <class T>
    static FieldKind Fitting(std::string text)
    {
        return {std::move(text), &typeid(T),
                [](const DataObject& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }

    /// The same kind inside other words, such as "list of {}".
    FieldKind Within(std::string_view words) const
    {
        FieldKind outer = *this;
        outer.text = fmt::format(fmt::runtime(words), text);
        return outer;
    }
};

template <class T>
FieldKind KindOfField();

namespace FieldKinds {

template <class T>
struct ListOf : std::false_type {};
template <class T>
struct ListOf<std::vector<T>> : std::true_type {
    using Item = T;
};
template <class T>
struct MapOf : std::false_type {};
template <class T, class Less>
struct MapOf<std::map<std::string, T, Less>> : std::true_type {
    using Item = T;
};
template <class T>
struct MaybeOf : std::false_type {};
template <class T>
struct MaybeOf<std::optional<T>> : std::true_type {
    using Item = T;
};

/// "list of paths to ...", "list of records, below".
FieldKind Plural(FieldKind item);
std::string Number(double number);
std::string Vector(std::span<const float> values);
std::string Colour(const Color& color);

} // namespace FieldKinds

template <class T>
FieldKind KindOfField()
{
    using namespace FieldKinds;
    if constexpr (std::is_same_v<T, bool>)
        return {"true or false"};
    else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>)
        return {"whole number"};
    else if constexpr (std::is_same_v<T, float>)
        return {"number"};
    else if constexpr (std::is_same_v<T, std::string>)
        return {"text"};
    else if constexpr (std::is_same_v<T, Vec2>)
        return {"[x, y]"};
    else if constexpr (std::is_same_v<T, Vec3>)
        return {"vector"};
    else if constexpr (std::is_same_v<T, Vec4>)
        return {"four numbers"};
    else if constexpr (std::is_same_v<T, Quat>)
        return {"rotation"};
    else if constexpr (std::is_same_v<T, Color>)
        return {"colour"};
    else if constexpr (std::is_enum_v<T> && requires(T value) { NamesOf(value); }) {
        std::string names;
        for (const char* name : NamesOf(T{}))
            names += fmt::format("{}`{}`", names.empty() ? "" : ", ", name);
        return {"one of " + names};
    } else if constexpr (ListOf<T>::value)
        return Plural(KindOfField<typename ListOf<T>::Item>());
    else if constexpr (MapOf<T>::value)
        return KindOfField<typename MapOf<T>::Item>().Within("names, each with {}");
    else if constexpr (MaybeOf<T>::value)
        return KindOfField<typename MaybeOf<T>::Item>();
    else if constexpr (requires { KindOf(std::type_identity<T>()); })
        return KindOf(std::type_identity<T>());
    else if constexpr (requires(T& record, Fields& fields) { record.Describe(fields); })
        return {"record, below", nullptr, nullptr, [](Fields& fields) {
                    T record{};
                    record.Describe(fields);
                }};
    else
        static_assert(sizeof(T) == 0, "give this kind of field a KindOf beside its ReadField");
}

/// What a field of that kind holds, written as data would write it; empty where there is nothing to show.
template <class T>
std::string ShownValueOf(const T& value)
{
    using namespace FieldKinds;
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>)
        return fmt::format("{}", value);
    else if constexpr (std::is_same_v<T, float>)
        return Number(value);
    else if constexpr (std::is_same_v<T, std::string>)
        return value.empty() ? "" : fmt::format("\"{}\"", value);
    else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>)
        return Vector({&value[0], static_cast<std::size_t>(value.length())});
    else if constexpr (std::is_same_v<T, Quat>) {
        const Vec3 angles = ToEuler(value);
        return Vector({&angles[0], 3});
    } else if constexpr (std::is_same_v<T, Color>)
        return Colour(value);
    else if constexpr (std::is_enum_v<T> && requires(T choice) { NamesOf(choice); }) {
        const auto names = NamesOf(value);
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? fmt::format("`{}`", names[index]) : "";
    } else if constexpr (ListOf<T>::value) {
        std::string shown;
        for (const auto& item : value) {
            const std::string one = ShownValueOf(item);
            if (one.empty())
                return value.empty() ? "" : fmt::format("{} entries", value.size());
            shown += (shown.empty() ? "" : ", ") + one;
        }
        return shown.empty() ? "" : "[" + shown + "]";
    } else if constexpr (MaybeOf<T>::value)
        return value ? ShownValueOf(*value) : "";
    else if constexpr (requires { ShownValue(value); })
        return ShownValue(value);
    else
        return "";
}

} // namespace Engine
