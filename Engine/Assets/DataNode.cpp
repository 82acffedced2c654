/*
 * Reads typed values out of parsed data, keeping the source and path beside each value. The
 * constructor settles parameters first, so accessors and child nodes work on the final value and
 * report its place. A failed read becomes a DataError with text from DataSource::Fault. DataReport
 * collects fault texts and runs deferred rules once reading has left none.
 */
#include "Engine/Assets/DataNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float LargestNumber = 1e6f;
constexpr int LongestParameterChain = 64;
constexpr std::size_t MostFaults = 200;

} // namespace

DataNode::DataNode(const Value& value, const DataSource& source, std::string path)
    : _value(&value), _source(&source), _path(std::move(path))
{
    // Value, source and path change together, so a parameter that stands for another is looked up
    // in the source that came with it, and a later fault names that place.
    for (int link = 0; _value->IsString(); ++link) {
        const auto argument = Located([this] { return _source->FindArgument(_value->AsString()); });
        if (!argument)
            break;
        // Up to 64 replacements are accepted; a 65th argument counts as a cycle, which would
        // otherwise loop forever.
        if (link == LongestParameterChain)
            Fail(fmt::format("the parameter \"{}\" stands for itself", _value->AsString()));
        _value = argument->value;
        _source = argument->source;
        _path = argument->path;
    }
}

bool DataNode::AsBool() const
{
    return Located([this] { return _value->AsBool(); });
}

std::int64_t DataNode::AsInteger() const
{
    return Located([this] { return _value->AsInteger(); });
}

int DataNode::AsInt() const
{
    return Located([this] { return _value->AsInt(); });
}

float DataNode::AsFloat() const
{
    const float number = Located([this] { return _value->AsFloat(); });
    if (std::abs(number) > LargestNumber)
        Fail(fmt::format("{} is out of range", number));
    return number;
}

const std::string& DataNode::AsString() const
{
    // The lambda hands back a pointer because Located returns plain auto: a reference would decay
    // to a copy, and the caller would get a reference to a dead temporary.
    return *Located([this] { return &_value->AsString(); });
}

std::vector<DataNode> DataNode::Items() const
{
    const Value::Array& values = *Located([this] { return &_value->AsArray(); });
    std::vector<DataNode> items;
    items.reserve(values.size());
    for (const Value& value : values)
        items.emplace_back(value, *_source, fmt::format("{}[{}]", _path, items.size()));
    return items;
}

std::vector<DataMember> DataNode::Members() const
{
    const Value::Object& values = *Located([this] { return &_value->AsObject(); });
    std::vector<DataMember> members;
    members.reserve(values.size());
    for (const auto& [name, value] : values)
        members.push_back({name, DataNode(value, *_source, PathTo(name))});
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view name) const
{
    const Value* value = _value->Find(name);
    if (!value)
        return std::nullopt;
    DataNode node(*value, *_source, PathTo(name));
    // Null is tested on the built node, not on the raw member, because a text may name a parameter
    // whose value is null.
    return node.Raw().IsNull() ? std::nullopt : std::optional(std::move(node));
}

std::string DataNode::PathTo(std::string_view name) const
{
    return _path.empty() ? std::string(name) : fmt::format("{}.{}", _path, name);
}

void DataNode::Fail(std::string_view problem) const
{
    throw DataError(_source->Fault(_path, problem));
}

void DataReport::Add(std::string_view fault)
{
    ++_faultsSeen;
    if (_faults.size() < MostFaults && std::ranges::find(_faults, fault) == _faults.end())
        _faults.emplace_back(fault);
}

void DataReport::ThrowIfFaulty() const
{
    if (!_faults.empty())
        throw DataError(fmt::format("{}", fmt::join(_faults, "\n")));
}

void DataReport::Conclude()
{
    // Rules may rely on data that was read without faults, so none runs if one is stored. A rule
    // must not defer another here, since growing the list would invalidate the loop.
    ThrowIfFaulty();
    for (const auto& rule : _rules)
        rule();
    ThrowIfFaulty();
}

std::string DataSource::Fault(std::string_view path, std::string_view problem) const
{
    const std::string object = ObjectPath();
    std::string fault(_file);
    for (const std::string_view piece : {std::string_view(object), path, problem}) {
        if (!piece.empty())
            fault.append(": ").append(piece);
    }
    return fault;
}

DataSource::Place PlaceOf(const DataNode& owner, const std::vector<DataMember>& members, std::string_view name)
{
    const DataNode* written = nullptr;
    for (const DataMember& member : members) {
        if (member.name == name)
            written = &member.node;
    }
    // A later null hides an earlier value of the same name, and the place is then the owner's own
    // path.
    if (!written || written->Raw().IsNull())
        return {&owner.Source(), owner.PathTo(name)};
    return {&written->Source(), written->Path()};
}

} // namespace Engine
