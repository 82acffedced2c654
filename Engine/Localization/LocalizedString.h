#pragma once

#include "Engine/Localization/Localization.h"

#include <cstdint>
#include <map>
#include <type_traits>

namespace Engine {

class DataNode;
class Fields;
class Translations;
struct FieldKind;

/// An entry of a string table, and values for the variables in its text. In data it is "Table/key".
class LocalizedString {
public:
    /// Names no entry, and has the empty text.
    LocalizedString() = default;
    /// An entry that does not exist is warned of, and shows its key.
    LocalizedString(std::string table, std::string key);
    static LocalizedString WithId(std::string table, std::int64_t id);

    bool IsEmpty() const { return _key.empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    /// Whether the table really has the entry.
    bool Exists() const { return _texts != nullptr; }
    const std::string& Table() const { return _table; }
    const std::string& Key() const { return _key; }

    /// In the selected language, with each "{name}" replaced by that variable's value.
    std::string Text() const;
    /// The same without filling in variables, and so without a copy.
    const std::string& RawText() const;

    /// True if that changed its value.
    bool SetVariable(std::string_view name, std::string value);
    bool SetVariable(std::string_view name, int value) { return SetVariable(name, std::to_string(value)); }

    /// Calls `method` with the new text whenever the language changes. The string must be a member of `owner`.
    template <class T, class Method>
    void SubscribeToChanges(T* owner, Method method) const
    {
        Localization::Current().OnLocaleChanged.Subscribe(owner, [this, owner, method] { (owner->*method)(Text()); });
    }

    /// Whether both name the same entry.
    bool operator==(const LocalizedString& other) const { return _table == other._table && _key == other._key; }

private:
    std::string _table;
    std::string _key;
    std::shared_ptr<const Translations> _texts;
    std::map<std::string, std::string, std::less<>> _variables;
};

/// The empty text names no entry.
void ReadField(const DataNode& node, LocalizedString& string);
FieldKind KindOf(std::type_identity<LocalizedString>);

/// A required key that code looks up in the string table `table`, with the rule that the table has that entry.
Fields& RequiredEntry(Fields& fields, std::string_view name, std::string& key, std::string_view table);

} // namespace Engine
