/*
 * Ties a table and key to the translations they name. The constructor looks the entry up once and
 * keeps it, so the text follows the selected language without another lookup, and a missing entry
 * shows its key. Data goes through ReadEntryReference first, which refuses a bad reference instead
 * of warning of it.
 */
#include "Engine/Localization/LocalizedString.h"

#include "Engine/Assets/FieldKind.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/StringTable.h"
#include "Engine/Localization/Tables.h"

namespace Engine {

LocalizedString::LocalizedString(std::string table, std::string key) : _table(std::move(table)), _key(std::move(key))
{
    const auto strings = FindTable<StringTable>(_table);
    // The pointer shares ownership of the whole table but points at one entry's translations, so
    // the table lives as long as the string. The choice between touch and ordinary words is made
    // here, once.
    if (const StringTable::Entry* entry = strings ? strings->Find(_key) : nullptr)
        _texts = {strings, &entry->ForDevice()};
    else if (!IsEmpty())
        Log::Warning("No text \"{}/{}\"", _table, _key);
}

LocalizedString LocalizedString::WithId(std::string table, std::int64_t id)
{
    const auto strings = FindTable<StringTable>(table);
    const std::string* key = strings ? strings->KeyOf(id) : nullptr;
    // An unknown id such as 42 becomes the key "#42", which the constructor then looks up like any
    // other.
    return {std::move(table), key ? *key : fmt::format("#{}", id)};
}

std::string LocalizedString::Text() const
{
    std::string text;
    std::string_view rest = RawText();
    for (std::size_t close = 0; (close = rest.find('}')) != std::string_view::npos; rest.remove_prefix(close + 1)) {
        // The nearest brace before the closing one counts: in "{a {name}" only "{name}" is a
        // variable and "{a " stays. Unknown names keep their braces, and inserted values are not
        // searched for variables again.
        const std::size_t open = rest.rfind('{', close);
        const auto variable = open != std::string_view::npos ? _variables.find(rest.substr(open + 1, close - open - 1))
                                                             : _variables.end();
        if (variable != _variables.end())
            text.append(rest.substr(0, open)).append(variable->second);
        else
            text.append(rest.substr(0, close + 1));
    }
    text.append(rest);
    return text;
}

const std::string& LocalizedString::RawText() const
{
    return _texts ? _texts->Selected() : _key;
}

bool LocalizedString::SetVariable(std::string_view name, std::string value)
{
    if (const auto variable = _variables.find(name); variable != _variables.end() && variable->second == value)
        return false;
    _variables.insert_or_assign(std::string(name), std::move(value));
    return true;
}

FieldKind KindOf(std::type_identity<LocalizedString>)
{
    return {"[localized string](data/localization.md#string-tables) `\"Table/key\"`"};
}

void ReadField(const DataNode& node, LocalizedString& string)
{
    if (node.AsString().empty()) {
        string = {};
        return;
    }
    auto [table, key] = ReadEntryReference<StringTable>(node);
    string = {std::move(table), std::move(key)};
}

Fields& RequiredEntry(Fields& fields, std::string_view name, std::string& key, std::string_view table)
{
    const std::string problem = fmt::format("must be an entry of `Strings/{}`", table);
    // The rule refers to the caller's key, so it sees the value that was read into it. The table's
    // name is copied, since the view may not last until the rule runs.
    return fields.Required(name, key).Rule(
        name, problem, [&key, table = std::string(table)](const Fields::Complain& complain) {
            const auto strings = FindTable<StringTable>(table);
            if (!strings)
                complain(fmt::format("no table \"{}\"", table));
            else if (!strings->Find(key))
                complain(fmt::format("the table \"{}\" has no entry \"{}\"", table, key));
        });
}

} // namespace Engine
