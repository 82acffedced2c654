#include "Engine/Host/ComponentReference.h"

#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Host/ClassPurposes.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

constexpr int DeepestRecord = 4;

struct Entry {
    std::string name;
    /// A component is described on an object of its own, since its declarations may look at the object.
    std::unique_ptr<SceneObject> holder;
    std::unique_ptr<DataObject> owned;
    DataObject* object = nullptr;
};

std::string QualifiedName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : type.name();
}

std::string Anchor(std::string_view name)
{
    std::string anchor;
    for (const char letter : name) {
        if (std::isalnum(static_cast<unsigned char>(letter)))
            anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return anchor;
}

std::string LinkTo(std::string_view name)
{
    return name.starts_with('.') ? fmt::format("a `{}` file", name) : fmt::format("[`{}`](#{})", name, Anchor(name));
}

/// Not a list or a map of them.
bool IsOneRecord(const FieldKind& kind)
{
    return kind.record && kind.text.starts_with("record");
}

std::string Purpose(const ClassPurposes& purposes, const DataObject& object)
{
    std::string purpose(purposes.Of(QualifiedName(typeid(object))));
    if (purpose.empty())
        return "**Not described:** its class has no doc comment.";
    return purpose;
}

class Writer {
public:
    Writer(const std::vector<Entry>& entries, const ReferenceNotes& notes, std::string_view program)
        : _entries(entries), _notes(notes), _program(program)
    {
    }

    std::string Write()
    {
        const auto is = [](auto test) { return [test](const Entry& entry) { return test(*entry.object); }; };
        const auto isComponent = is([](const DataObject& object) { return dynamic_cast<const Component*>(&object); });
        const auto isAsset = is([](const DataObject& object) { return dynamic_cast<const Asset*>(&object); });

        std::vector<const Entry*> components, assets, files, records;
        for (const Entry& entry : _entries) {
            if (isComponent(entry))
                components.push_back(&entry);
            else if (entry.name.starts_with('.'))
                files.push_back(&entry);
            else if (isAsset(entry))
                assets.push_back(&entry);
            else
                records.push_back(&entry);
        }

        const std::string guide =
            _notes.guide.empty() ? "" : fmt::format(", and {} how the pieces work together", _notes.guide);
        _out += fmt::format(
            "# Components and data types\n\n"
            "Written by `{} --components` from the declarations that loading and `--check` use; do not edit it by "
            "hand. [The asset format](assets.md) says how data is written{}.\n\n"
            "In each table, *left out* is what a field holds when data leaves it out, after the component's "
            "editor-reset step. A *path* leads to an object from the one whose data it stands in, and a path to a "
            "component takes the first fitting one there (see [references](assets.md#references)).\n\n",
            _program, guide);
        Index("Components", components);
        Index("Assets", assets);
        Index("Typed records", records);

        _out +=
            "## Components\n\nEvery component also has `enabled` (true or false, left out true), and data may "
            "call `SetEnabled` on it with true or false. `SetActive` (true or false) switches an object on or off.\n\n";
        for (const Entry* entry : components)
            Type(*entry);

        _out += "## Assets\n\nEach is a JSON file under the game's folder that names its `\"type\"`, or is written in "
                "place of a key.";
        for (const Entry* entry : files) {
            const DataObject& object = *entry->object;
            _out += fmt::format(" A `{}` file is a `{}`.", entry->name, TypeName(typeid(object)));
        }
        _out += "\n\n";
        for (const Entry* entry : assets)
            Type(*entry);

        _out += "## Typed records\n\nThese stand in a list of a component or an asset, and name their own `\"type\"`."
                "\n\n";
        for (const Entry* entry : records)
            Type(*entry);
        return std::move(_out);
    }

private:
    void Index(std::string_view title, const std::vector<const Entry*>& entries)
    {
        _out += fmt::format("**{}:** ", title);
        for (std::size_t index = 0; index < entries.size(); ++index)
            _out += (index == 0 ? "" : ", ") + LinkTo(entries[index]->name);
        _out += ".\n\n";
    }

    void Type(const Entry& entry)
    {
        _out += fmt::format("### {}\n\n{}\n\n", entry.name, Purpose(_notes.purposes, *entry.object));
        FieldListing listing;
        Fields fields(listing);
        entry.object->Describe(fields);
        Table(listing, "", 0, false);
        Calls(listing);
    }

    /// A field of a record that data may leave out, `touch` of `entries.touch.en`, is needed only where it is written.
    void Table(const FieldListing& listing, std::string_view within, int depth, bool inOptionalRecord)
    {
        if (listing.fields.empty()) {
            if (within.empty())
                _out += "No fields of its own.\n\n";
            return;
        }
        _out += "| field | kind | left out | notes |\n|---|---|---|---|\n";
        for (const FieldListing::Field& field : listing.fields) {
            std::string notes = field.required && !field.reset ? "**required**"
                                : field.required               ? "a fault if nothing is found"
                                                               : "";
            if (!notes.empty() && inOptionalRecord)
                notes += " when the record is written";
            if (!field.about.empty())
                notes += fmt::format("{}{}", notes.empty() ? "" : "; ", field.about);
            for (std::size_t index = 0; index < field.rules.size(); ++index) {
                notes += fmt::format("{}{}\"{}\"", notes.empty() ? "" : "; ", index == 0 ? "`--check`: " : "",
                                     field.rules[index]);
            }
            const bool record = field.kind.record && !field.kind.text.starts_with("list");
            const std::string leftOut = field.required && !field.reset ? ""
                                        : record                       ? "as below"
                                        : field.leftOut.empty()        ? "none"
                                                                       : field.leftOut;
            _out += fmt::format("| `{}` | {} | {} | {} |\n", field.name, Kind(field.kind), leftOut, notes);
        }
        _out += "\n";

        // Records of one kind, such as the five scenes of the scene configurations, are shown once.
        std::vector<std::pair<std::vector<std::string>, std::string>> records;
        for (const FieldListing::Field& field : listing.fields) {
            if (!field.kind.record || depth == DeepestRecord)
                continue;
            FieldListing inner;
            Fields fields(inner);
            field.kind.record(fields);
            const std::string path = within.empty() ? field.name : fmt::format("{}.{}", within, field.name);
            Writer part(_entries, _notes, _program);
            part.Table(inner, path, depth + 1, inOptionalRecord || (IsOneRecord(field.kind) && !field.required));
            const auto same = std::ranges::find(records, part._out, &decltype(records)::value_type::second);
            if (same != records.end())
                same->first.push_back(path);
            else
                records.push_back({{path}, std::move(part._out)});
        }
        for (const auto& [paths, table] : records) {
            std::string names;
            for (const std::string& path : paths)
                names += fmt::format("{}`{}`", names.empty() ? "" : ", ", path);
            _out += fmt::format("In {}:\n\n{}", names, table);
        }
    }

    void Calls(const FieldListing& listing)
    {
        if (listing.calls.empty())
            return;
        std::string calls;
        for (const FieldListing::Call& call : listing.calls) {
            std::string arguments;
            for (const FieldKind& argument : call.arguments)
                arguments += (arguments.empty() ? "" : "; ") + Kind(argument);
            calls += fmt::format("{}`{}`{}", calls.empty() ? "" : ", ", call.name,
                                 arguments.empty() ? "" : fmt::format(" ({})", arguments));
        }
        _out += fmt::format("Calls: {}.\n\n", calls);
    }

    std::string Kind(const FieldKind& kind) const
    {
        if (!kind.fits)
            return kind.text;
        return fmt::format(fmt::runtime(kind.text), Fitting(kind));
    }

    /// The catalogued types that a reference or an asset field accepts.
    std::string Fitting(const FieldKind& kind) const
    {
        if (*kind.fitsType == typeid(Component))
            return "any component";
        if (*kind.fitsType == typeid(Asset))
            return "any asset";
        std::vector<std::string> names;
        for (const Entry& entry : _entries) {
            if (kind.fits(*entry.object))
                names.push_back(LinkTo(entry.name));
        }
        if (names.empty())
            return fmt::format("`{}`", TypeName(*kind.fitsType));
        std::string text = names.front();
        for (std::size_t index = 1; index < names.size(); ++index)
            text += (index + 1 == names.size() ? " or " : ", ") + names[index];
        return text;
    }

    const std::vector<Entry>& _entries;
    const ReferenceNotes& _notes;
    std::string_view _program;
    std::string _out;
};

} // namespace

std::string ComponentReference(const ReferenceNotes& notes, std::string_view program)
{
    const TypeCatalog& catalog = TypeCatalog::Current();
    std::vector<Entry> entries;
    for (const std::string& name : catalog.Names()) {
        Entry& entry = entries.emplace_back(Entry{name});
        entry.owned = catalog.Create(name);
        entry.object = entry.owned.get();
        if (dynamic_cast<Component*>(entry.object)) {
            entry.holder = std::make_unique<SceneObject>(name);
            entry.holder->Add(std::unique_ptr<Component>(static_cast<Component*>(entry.owned.release())));
        }
    }
    return Writer(entries, notes, program).Write();
}

} // namespace Engine
