/*
 * Turns records into JSON text and back through the field list that each record gives of itself.
 * The fields are pointers into the record, so writing reads through them and reading fills the
 * fresh record in place. Faults are handled at three depths: a stray list element costs only
 * itself, a bad member keeps its default, and a text that is no object throws.
 */
#include "CodeBase/SaveLoad/JsonSerializer.h"

#include "CodeBase/Utility/Logging/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace CodeBase::SaveLoad {
namespace {

using Engine::Value;

Value ToValue(const auto& member)
{
    return member;
}

// Chosen over the template above for lists, since a plain function wins over an equally good
// template.
Value ToValue(const std::vector<int>& numbers)
{
    return Value::Array(numbers.begin(), numbers.end());
}

// Each throws a `DataError`, and leaves the member as it was, when the value is of another kind.

void Assign(bool& member, const Value& value)
{
    member = value.AsBool();
}

void Assign(int& member, const Value& value)
{
    member = value.AsInt();
}

void Assign(float& member, const Value& value)
{
    member = value.AsFloat();
}

// Null counts as an empty text here, not as a fault.
void Assign(std::string& member, const Value& value)
{
    member = value.IsNull() ? std::string() : value.AsString();
}

/// What was wrong with the stored value, for the log; empty if it read whole.
std::string Read(auto& member, const Value& value)
{
    try {
        Assign(member, value);
        return {};
    } catch (const Engine::DataError& error) {
        return fmt::format("{}; {} is used instead", error.what(), ToValue(member).ToText());
    }
}

/// A list keeps the elements that read, in their order: one stray element must not cost the others.
std::string Read(std::vector<int>& member, const Value& value)
{
    // A stored null empties the list without a warning, while a value of another kind leaves the
    // default in place.
    if (value.IsNull()) {
        member.clear();
        return {};
    }
    if (!value.IsArray())
        return fmt::format("expected a list, found {}; {} is used instead", value.KindName(), ToValue(member).ToText());

    // Gathered aside, so the defaults in `member` are replaced in one step and never mixed with
    // stored elements.
    std::vector<int> numbers;
    std::string firstFault;
    const Value::Array& items = value.AsArray();
    for (std::size_t index = 0; index < items.size(); ++index) {
        try {
            numbers.push_back(items[index].AsInt());
        } catch (const Engine::DataError& error) {
            if (firstFault.empty())
                firstFault = fmt::format("[{}]: {}", index, error.what());
        }
    }
    // For [1, "x", 3] the list becomes 1, 3 and the warning says 1 of 3, the first at [1]. If no
    // element reads, the list ends up empty, not at its default.
    const std::size_t leftOut = items.size() - numbers.size();
    member = std::move(numbers);
    if (leftOut == 0)
        return {};
    return fmt::format("{} of {} elements cannot be read and are left out, the first at {}", leftOut, items.size(),
                       firstFault);
}

// An exact name wins; otherwise the first member that differs only in case is taken, so
// "IsNightUnlocked" also fills `isNightUnlocked`. The result points into `record` and must not
// outlive it.
const Value* FindMember(const Value& record, std::string_view name)
{
    if (const Value* exact = record.Find(name))
        return exact;
    // Taken as unsigned, because `std::tolower` is undefined for negative values, which a plain
    // `char` may hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const Value::Member& member : record.AsObject()) {
        if (std::ranges::equal(member.name, name, {}, lower, lower))
            return &member.value;
    }
    return nullptr;
}

} // namespace

Engine::Task<std::string> JsonSerializer::SerializeAsync(std::shared_ptr<ISavedData> data)
{
    // A null record becomes the text of a null value, which `DeserializeAsync` reads back as no
    // record.
    if (!data)
        co_return Value().ToText();

    RecordFields fields;
    data->ListFields(fields);
    Value::Object members;
    for (const RecordFields::Field& field : fields.All())
        members.push_back({field.name, std::visit([](const auto* member) { return ToValue(*member); }, field.member)});
    // `DeserializeAsync` does not compare this with the key of the fresh record.
    members.push_back({"Key", data->Key()});
    co_return Value(std::move(members)).ToText();
}

Engine::Task<std::shared_ptr<ISavedData>> JsonSerializer::DeserializeAsync(std::string json,
                                                                           std::shared_ptr<ISavedData> fresh)
{
    std::vector<std::string> leftOut;
    // The storage gives an empty text for an unknown key, so that must count as no record before
    // the parser sees it.
    const Value record = json.empty() ? Value() : Value::ParseLeavingOut(json, leftOut);
    if (record.IsNull())
        co_return nullptr;
    if (!record.IsObject())
        throw Engine::DataError(fmt::format("expected an object, found {}", record.KindName()));

    // A value left out reads as missing: its member keeps the fresh record's value, or its list the other elements.
    for (const std::string& fault : leftOut)
        Utility::Log::Default.W(fmt::format("saved record \"{}\": {}; it is left out", fresh->Key(), fault));

    RecordFields fields;
    fresh->ListFields(fields);
    for (const RecordFields::Field& field : fields.All()) {
        const Value* value = FindMember(record, field.name);
        if (!value)
            continue;
        const std::string fault = std::visit([value](auto* member) { return Read(*member, *value); }, field.member);
        if (!fault.empty())
            Utility::Log::Default.W(fmt::format("saved record \"{}\": {}: {}", fresh->Key(), field.name, fault));
    }
    co_return fresh;
}

} // namespace CodeBase::SaveLoad
