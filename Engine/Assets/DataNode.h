#pragma once

#include "Engine/Core/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class DataObject;
class DataSource;
struct DataMember;

/// A value in a data file that knows where it stands, so that every complaint names the file, object and field.
class DataNode {
public:
    /// A text that names a template's parameter becomes the parameter's value, which stands where it was written.
    DataNode(const Value& value, const DataSource& source, std::string path);

    const Value& Raw() const { return *_value; }
    const DataSource& Source() const { return *_source; }
    const std::string& Path() const { return _path; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    int AsInt() const;
    /// Refuses a magnitude that no distance, time or angle could have.
    float AsFloat() const;
    const std::string& AsString() const;
    std::vector<DataNode> Items() const;
    std::vector<DataMember> Members() const;
    /// The member of that name, unless it is missing or null.
    std::optional<DataNode> Find(std::string_view name) const;
    /// The path of this node's member of that name.
    std::string PathTo(std::string_view name) const;

    /// Throws a `DataError` that says where.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    template <class Read>
    auto Located(Read read) const
    {
        try {
            return read();
        } catch (const DataError& error) {
            Fail(error.what());
        }
    }

    const Value* _value;
    const DataSource* _source;
    std::string _path;
};

struct DataMember {
    std::string_view name;
    DataNode node;
};

/// The faults found while reading one asset, and the rules to try once all of it has been read.
class DataReport {
public:
    explicit DataReport(bool triesRules) : _triesRules(triesRules) {}

    bool TriesRules() const { return _triesRules; }
    void Add(std::string_view fault);
    std::size_t FaultsSeen() const { return _faultsSeen; }
    void Defer(std::function<void()> rule) { _rules.push_back(std::move(rule)); }
    void ThrowIfFaulty() const;
    /// Tries the rules if the data itself was sound, then throws one `DataError` with every fault.
    void Conclude();

private:
    bool _triesRules;
    std::size_t _faultsSeen = 0;
    std::vector<std::string> _faults;
    std::vector<std::function<void()>> _rules;
};

/// Where data comes from: a file, or an object in a scene file.
class DataSource {
public:
    struct Argument {
        const Value* value;
        const DataSource* source;
        /// Where the value is written, so that a complaint about it names that place.
        std::string path;
    };

    /// Where a field's value is written, or would be.
    struct Place {
        const DataSource* source;
        std::string path;
    };

    DataSource(std::string_view file, DataReport& report) : _file(file), _report(&report) {}
    virtual ~DataSource() = default;

    std::string_view File() const { return _file; }
    DataReport& Report() const { return *_report; }
    /// "file: object: path: problem".
    std::string Fault(std::string_view path, std::string_view problem) const;

    /// What the text stands for, if it names a parameter.
    virtual std::optional<Argument> FindArgument(const std::string& /*text*/) const { return std::nullopt; }
    /// Where the data that this source is part of sets `field` of `object`; nothing if it did not make `object`.
    virtual std::optional<Place> PlaceOf(const DataObject& /*object*/, std::string_view /*field*/) const
    {
        return std::nullopt;
    }

private:
    virtual std::string ObjectPath() const { return {}; }

    std::string_view _file;
    DataReport* _report;
};

/// Where `members` of `owner` write `name`: under the later of two, an override, which holds; under `owner` if they
/// leave it out. A template's parameter may have brought the value from elsewhere.
DataSource::Place PlaceOf(const DataNode& owner, const std::vector<DataMember>& members, std::string_view name);

} // namespace Engine
