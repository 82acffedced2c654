#include "CodeBase/SaveLoad/JsonSerializer.h"

#include <algorithm>
#include <cctype>

namespace CodeBase::SaveLoad {
namespace {

using Engine::Value;

Value ToValue(const auto& member)
{
    return member;
}

Value ToValue(const std::vector<int>& numbers)
{
    return Value::Array(numbers.begin(), numbers.end());
}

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

void Assign(std::string& member, const Value& value)
{
    member = value.IsNull() ? std::string() : value.AsString();
}

void Assign(std::vector<int>& member, const Value& value)
{
    member.clear();
    if (value.IsNull())
        return;
    for (const Value& item : value.AsArray())
        member.push_back(item.AsInt());
}

const Value* FindMember(const Value& record, std::string_view name)
{
    if (const Value* exact = record.Find(name))
        return exact;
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
    if (!data)
        co_return Value().ToText();

    RecordFields fields;
    data->ListFields(fields);
    Value::Object members;
    for (const RecordFields::Field& field : fields.All())
        members.push_back({field.name, std::visit([](const auto* member) { return ToValue(*member); }, field.member)});
    members.push_back({"Key", data->Key()});
    co_return Value(std::move(members)).ToText();
}

Engine::Task<std::shared_ptr<ISavedData>> JsonSerializer::DeserializeAsync(std::string json,
                                                                           std::shared_ptr<ISavedData> fresh)
{
    const Value record = json.empty() ? Value() : Value::Parse(json);
    if (record.IsNull())
        co_return nullptr;

    RecordFields fields;
    fresh->ListFields(fields);
    for (const RecordFields::Field& field : fields.All()) {
        if (const Value* value = FindMember(record, field.name))
            std::visit([value](auto* member) { Assign(*member, *value); }, field.member);
    }
    co_return fresh;
}

} // namespace CodeBase::SaveLoad
