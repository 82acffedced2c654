#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

class Button;
class Template;
class Text;
class UiRect;

/// Shows one of some texts, and on a click a list to choose another from.
class Dropdown : public Widget {
public:
    /// The player has chosen another index.
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// An index outside the options becomes the nearest one.
    void SetValueWithoutNotify(int index);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnSwitchedOff() override { Close(); }
    void Use() override;

    void FillList();
    void PlaceList();
    void Choose(int index);
    void Close();

    Ref<Text> caption;
    Ref<Button> popup;
    Ref<UiRect> list;
    AssetPtr<Template> item;
    std::vector<std::string> _options;
    int _value = 0;
};

} // namespace Engine
