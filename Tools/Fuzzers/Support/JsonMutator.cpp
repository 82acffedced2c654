/*
 * Makes a new JSON text by changing one value of an old one. `Learn` first files the values of
 * sound documents by name; `Mutate` then numbers the values of its input, draws one number and
 * rebuilds the document up to that value, where `Changed` puts something else. Learning, numbering
 * and rebuilding must name values alike, and the last two must also visit them in the same order.
 */
#include "Tools/Fuzzers/Support/JsonMutator.h"

#include "Tools/Fuzzers/Support/Fuzzer.h"

#include <climits>

namespace Fuzzers {
namespace {

using Engine::Value;

// The loader takes magnitudes up to a million, so those are the ones that reach the game.
const Value Numbers[] = {0,     0,     0,       -1,       -1,    1,     2,      7,     64,    499,     1000,
                         -1000, 99999, 1000000, -1000000, 1e-3f, 1e-9f, 1e-40f, -0.5f, 1e30f, INT_MAX, INT_MIN};
const Value Texts[] = {
    "", ".", "..", "~", "/", "../..", "$", "{", "{}", "{0}", "<b>", "</", "\n\n", "ß\u202e😀", std::string(3000, 'W')};
const Value Strangers[] = {Value(), true, 1, -0.5f, "text", Value::Array(), Value::Object()};

/// The numbers of a document's values in reading order, by the names that they stand under.
struct Places {
    std::map<std::string, std::vector<int>> byName;
    int count = 0;

    // A value gets its number before its children do. In {"p": [1, 2, 3], "q": true} the root is
    // 0, "p" is 1, the items are 2 to 4 under "p[]", and "q" is 5.
    void Add(const std::string& name, const Value& value)
    {
        byName[name].push_back(count++);
        if (value.IsArray()) {
            for (const Value& item : value.AsArray())
                Add(name + "[]", item);
        } else if (value.IsObject()) {
            for (const Value::Member& member : value.AsObject())
                Add(member.name, member.value);
        }
    }
};

// Each level adds a list and an object, so a depth of 199 puts the value 398 containers down. A
// depth of 0 returns it as it was.
Value Nested(const std::string& name, Value value, int depth)
{
    for (int level = 0; level < depth; ++level)
        value = Value::Array{Value::Object{{name, std::move(value)}}};
    return value;
}

} // namespace

std::optional<Value> TryParse(std::string_view text)
{
    try {
        return Value::Parse(text);
    } catch (const Engine::DataError&) {
        return std::nullopt;
    }
}

// Files the value whole and then its parts, by name alone and not by path, so members of the same
// name share their examples wherever they stand. The root goes under the empty name.
void JsonMutator::Learn(const std::string& name, const Value& value)
{
    _valuesByName[name].push_back(value);
    if (value.IsArray()) {
        for (const Value& item : value.AsArray())
            Learn(name + "[]", item);
    } else if (value.IsObject()) {
        for (const Value::Member& member : value.AsObject())
            Learn(member.name, member.value);
    }
}

std::string JsonMutator::Mutate(std::string text, Engine::RandomGenerator& random)
{
    const std::optional<Value> document = TryParse(text);
    // Text that cannot be parsed has no places to choose from, so its bytes are changed instead.
    if (!document || OneIn(40, random))
        return MutateBytes(std::move(text));
    // The helpers below draw from this generator, which belongs to the caller, so they may run
    // only within this call.
    _random = &random;
    // By name, or nearly every change would hit one of the many coordinates.
    Places places;
    places.Add({}, *document);
    // First a name, then one of its numbers. With the names "", "p", "p[]" and "q", the single "q"
    // is drawn one time in four, though it is one of six values.
    _countdown = AnyOf(AnyOf(places.byName, random).second, random);
    return Rebuilt({}, *document).ToText();
}

Value JsonMutator::Rebuilt(const std::string& name, const Value& value)
{
    // Counts down once for each value visited. From 3, the root, "p" and the first item leave 0
    // for the second item, which is changed. After that the count is negative, so nothing else is.
    if (_countdown-- == 0)
        return Changed(name, value);
    if (value.IsArray()) {
        Value::Array items;
        for (const Value& item : value.AsArray())
            items.push_back(Rebuilt(name + "[]", item));
        return items;
    }
    if (value.IsObject()) {
        Value::Object members;
        for (const Value::Member& member : value.AsObject())
            members.push_back({member.name, Rebuilt(member.name, member.value)});
        return members;
    }
    return value;
}

Value JsonMutator::Changed(const std::string& name, const Value& value)
{
    if (OneIn(15, *_random))
        return AnyOf(Strangers, *_random);
    if (OneIn(60, *_random))
        return Nested(name, value, _random->Next(200));
    if (value.IsBool())
        return !value.AsBool();
    // Zero stands three times among the 22 numbers, so it comes up three times as often as 64.
    if (value.IsNumber())
        return AnyOf(Numbers, *_random);
    if (value.IsString() && OneIn(2, *_random))
        return AnyOf(Texts, *_random);
    if (value.IsArray())
        return ChangedList(name, value.AsArray());
    if (value.IsObject())
        return ChangedObject(name, value.AsObject());
    // Reached by nulls and by the strings that were not given one of `Texts`.
    return Borrowed(name);
}

Value JsonMutator::ChangedList(const std::string& name, Value::Array items)
{
    if (items.empty())
        return Borrowed(name);
    const auto place = items.begin() + _random->Next(static_cast<int>(items.size()));
    switch (_random->Next(6)) {
    case 0:
        items.erase(place, items.end());
        break;
    case 1:
        // Mostly one copy, but one time in four 40 of them, to try lists far longer than usual.
        items.insert(place, OneIn(4, *_random) ? 40 : 1, Value(*place));
        break;
    case 2:
        items.insert(place, Borrowed(name + "[]"));
        break;
    case 3:
        std::swap(*place, items.front());
        break;
    default:
        if (!place->IsNumber())
            return Borrowed(name);
        // One number for all items, so that a vector becomes, say, all zeros or all huge.
        items.assign(items.size(), AnyOf(Numbers, *_random));
    }
    return items;
}

Value JsonMutator::ChangedObject(const std::string& name, Value::Object members)
{
    if (!members.empty() && OneIn(3, *_random)) {
        members.erase(members.begin() + _random->Next(static_cast<int>(members.size())));
    } else if (const Value& other = Borrowed(name); other.IsObject() && !other.AsObject().empty()) {
        const Value::Member& added = AnyOf(other.AsObject(), *_random);
        // The old member of that name goes first, so the new one replaces it and the object gets
        // no double key.
        std::erase_if(members, [&added](const Value::Member& member) { return member.name == added.name; });
        members.push_back({added.name, OneIn(2, *_random) ? added.value : Changed(added.name, added.value)});
    }
    return members;
}

// The reference points into the learned values or into `Strangers`, so it must not be kept across
// a call of `Learn`.
const Value& JsonMutator::Borrowed(const std::string& name)
{
    const auto known = _valuesByName.find(name);
    return known != _valuesByName.end() ? AnyOf(known->second, *_random) : AnyOf(Strangers, *_random);
}

} // namespace Fuzzers
