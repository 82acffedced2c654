/*
 * Carries out what a Describe call declares, in one of three modes set by the constructor: reading
 * members into an object, looking for one operation, or noting declarations in a listing. When
 * reading, each declaration goes through Take, which marks the member as declared, so Finish must
 * come last to report the leftovers. Bad fields add a fault to the report and reading goes on,
 * while rules wait there until DataReport::Conclude.
 */
#include "Engine/Assets/Fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {

// The owner is kept by pointer and must outlive this object. The flags in _declared run parallel
// to _members, whose size is read after the move because _members is the earlier field in the
// class.
Fields::Fields(const DataNode& owner, std::vector<DataMember> members)
    : _owner(&owner), _members(std::move(members)), _declared(_members.size())
{
}

template <class Number>
Fields& Fields::ReadRanged(std::string_view name, Number& member, Number min, Number max)
{
    if (_listing)
        Note({std::string(name),
              KindOfField<Number>(),
              ShownValueOf(member),
              false,
              false,
              {fmt::format("must be from {} to {}", FieldKinds::Number(min), FieldKinds::Number(max))}});
    // Reading into a copy leaves the member unchanged when the number is out of range. NaN fails
    // both comparisons and is reported as well.
    Number number = member;
    if (!Read(name, &number, &ReadInto<Number>))
        return *this;
    if (number >= min && number <= max) {
        member = number;
    } else {
        const DataSource& source = Take(name)->Source();
        source.Report().Add(source.Fault(_owner->PathTo(name), fmt::format("must be from {} to {}", min, max)));
    }
    return *this;
}

Fields& Fields::Ranged(std::string_view name, float& member, float min, float max)
{
    return ReadRanged(name, member, min, max);
}

Fields& Fields::Ranged(std::string_view name, int& member, int min, int max)
{
    return ReadRanged(name, member, min, max);
}

Fields& Fields::Rule(std::string_view name, std::string_view problem, std::function<bool()> holds)
{
    if (_listing)
        NoteRule(name, problem);
    if (!_owner || !_owner->Source().Report().TriesRules())
        return *this;
    // The problem is copied into a string because the rule runs after Describe has returned, when
    // the viewed text may be gone.
    return Rule(name, [problem = std::string(problem), holds = std::move(holds)](const Complain& complain) {
        if (!holds())
            complain(problem);
    });
}

Fields& Fields::Rule(std::string_view name, std::string_view problem, std::function<void(const Complain&)> check)
{
    if (_listing)
        NoteRule(name, problem);
    return Rule(name, std::move(check));
}

Fields& Fields::Rule(std::string_view name, std::function<void(const Complain&)> check)
{
    if (!_owner || !_owner->Source().Report().TriesRules())
        return *this;

    // The place is worked out now because the rule outlives this object and its members. The
    // sources it points to must live until the report concludes.
    DataSource::Place place = PlaceOf(*_owner, _members, name);
    DataReport& report = place.source->Report();
    report.Defer([place = std::move(place), holder = &_owner->Source(), check = std::move(check)] {
        const Complain complain(*place.source, place.path, *holder);
        try {
            check(complain);
        } catch (const std::exception& error) {
            // An exception becomes a fault under the field, so the remaining rules still run.
            complain(error.what());
        }
    });
    return *this;
}

Fields& Fields::About(std::string_view meaning)
{
    if (_listing && _lastNoted < _listing->fields.size())
        _listing->fields[_lastNoted].about = meaning;
    return *this;
}

void Fields::Complain::Within(std::string_view place, std::string_view problem) const
{
    // The place is appended without a separator, so "waves" and "[2].id" give "waves[2].id"; a
    // place that starts with a name must bring its own dot.
    if (_report)
        _report(place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem));
    else
        _field->Report().Add(_field->Fault(_path + std::string(place), problem));
}

void Fields::Complain::Beside(const DataObject& other, std::string_view field, std::string_view problem) const
{
    if (_report) {
        _report(fmt::format("{}: {}", field, problem));
    } else if (const auto place = _holder->PlaceOf(other, field)) {
        place->source->Report().Add(place->source->Fault(place->path, problem));
    } else {
        _holder->Report().Add(_holder->Fault(field, problem));
    }
}

const DataNode* Fields::Take(std::string_view name)
{
    // Optional and ReadRanged note their field before they get here through Read, and this search
    // keeps the vague text from replacing their entry.
    if (_listing && std::ranges::find(_listing->fields, name, &FieldListing::Field::name) == _listing->fields.end())
        Note({std::string(name), {"as the description says"}});
    const DataNode* node = nullptr;
    // The loop goes on after a match, so the last duplicate wins and the overridden ones are
    // marked too, or Finish would call them unknown. With 5 and then null under one name, the
    // result is nullptr.
    for (std::size_t index = 0; index < _members.size(); ++index) {
        if (_members[index].name == name) {
            _declared[index] = true;
            node = &_members[index].node;
        }
    }
    return node && !node->Raw().IsNull() ? node : nullptr;
}

std::vector<DataMember> Fields::TakeRest()
{
    // Call this after the other declarations, or it hands out their members too.
    std::vector<DataMember> rest;
    for (std::size_t index = 0; index < _members.size(); ++index) {
        if (!_declared[index])
            rest.push_back(_members[index]);
        _declared[index] = true;
    }
    return rest;
}

void Fields::Finish()
{
    for (std::size_t index = 0; index < _members.size(); ++index) {
        const DataNode& node = _members[index].node;
        if (!_declared[index])
            node.Source().Report().Add(node.Source().Fault(node.Path(), "unknown field"));
    }
}

bool Fields::Read(std::string_view name, void* member, Reader reader)
{
    const DataNode* node = Take(name);
    if (!node)
        return false;
    try {
        reader(*node, member);
    } catch (const DataError& error) {
        // The text already names its place. Read still returns true, so a badly written field is
        // neither reported as missing nor filled by a reset.
        node->Source().Report().Add(error.what());
    }
    return true;
}

void Fields::Missing(std::string_view name) const
{
    const DataSource& source = _owner->Source();
    source.Report().Add(source.Fault(_owner->PathTo(name), "required, but missing"));
}

void Fields::Note(FieldListing::Field field)
{
    // Of two declarations of one name the later holds, as it does when data is read.
    const auto same = std::ranges::find(_listing->fields, field.name, &FieldListing::Field::name);
    // For a new name this is the old size, which is the index the field gets from push_back below.
    // Replacing an entry also drops the rules and meaning noted for it.
    _lastNoted = static_cast<std::size_t>(same - _listing->fields.begin());
    if (same != _listing->fields.end())
        *same = std::move(field);
    else
        _listing->fields.push_back(std::move(field));
}

void Fields::NoteRule(std::string_view name, std::string_view problem)
{
    // A rule declared before its field finds no entry here and does not show in the listing.
    const auto field = std::ranges::find(_listing->fields, name, &FieldListing::Field::name);
    if (field != _listing->fields.end())
        field->rules.emplace_back(problem);
}

Operation FindOperation(DataObject& object, std::string_view name)
{
    // With no owner there are no members, so Describe leaves fields at their values and only a
    // Callable of this name has an effect.
    Fields fields(name);
    object.Describe(fields);
    return fields.FoundOperation();
}

} // namespace Engine
