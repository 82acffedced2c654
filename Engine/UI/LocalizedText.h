#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Text;

/// Keeps a `Text` equal to a localized string, through changes of the language and of its variables.
class LocalizedText : public Component {
public:
    const LocalizedString& String() const { return string; }
    void SetString(LocalizedString value);
    /// Another entry of the table that the data names.
    void SetKey(std::string key);
    /// Fills in "{name}".
    void SetVariable(std::string_view name, std::string value);
    void SetVariable(std::string_view name, int value) { SetVariable(name, std::to_string(value)); }

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Refresh();

    LocalizedString string;
    std::string table;
    Ref<Text> text;
};

} // namespace Engine
