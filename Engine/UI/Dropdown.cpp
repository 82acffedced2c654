/*
 * Opens a popup with one instantiated button per option and turns a click on one into a new value.
 * `Use` shows the popup, fills the list and then places it; `Choose` closes it before it reports
 * the change. Setting options or a value from code updates the caption without raising
 * `OnValueChanged`.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScreenRoot.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiNode.h"
#include "Engine/UI/UiRect.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float ListGap = 4;

} // namespace

void Dropdown::Describe(Fields& fields)
{
    Widget::Describe(fields);
    fields.Required("caption", caption).Required("popup", popup).Required("list", list).Required("item", item);
}

void Dropdown::OnCreate()
{
    popup->OnClick.Subscribe(this, &Dropdown::Close);
    UiSystem::Current().OnCancel.Subscribe(this, &Dropdown::Close);
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // The entries of an open list would still choose by their index in the old options.
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // Without options the upper bound is -1, which the outer `max` brings back to 0.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    caption->SetText(_options.empty() ? std::string_view() : _options[_value]);
}

void Dropdown::Use()
{
    popup->Object().SetActive(true);
    FillList();
    PlaceList();
}

void Dropdown::FillList()
{
    SceneObject& column = list->Object();
    // Relies on `Destroy` taking the child out of `Children()` at once; otherwise this would not
    // end.
    while (!column.Children().empty())
        column.Children().back()->Destroy();

    for (int index = 0; index < std::ssize(_options); ++index) {
        Button& entry = World::Current().Instantiate<Button>(*item, &column);
        entry.Object().SetName("Option" + std::to_string(index));
        entry.OnClick.Subscribe(this, [this, index] { Choose(index); });
        if (Text* label = entry.Object().GetInChildren<Text>())
            label->SetText(_options[index]);
        // Lets the focus start on the current option.
        if (index == _value)
            UiSystem::Current().Prefer(entry);
    }
}

void Dropdown::PlaceList()
{
    const Rect pixels = UiNode::Of(Object()).ScreenRect();
    const Rect field{pixels.min / ScreenRoot::PixelsPerUnit(), pixels.max / ScreenRoot::PixelsPerUnit()};
    list->SetAnchors(Vec2(0), Vec2(0));
    list->SetSizeDelta({field.Width(), 0});

    const Vec2 size = list->Size();
    // With the field's bottom at 100, a list 80 high gets its bottom at 100 - 4 - 80 = 16. One 120
    // high would land at -24, so it goes above the field instead.
    const float below = field.min.y - ListGap - size.y;
    // Adding the size times the pivot turns the wanted bottom left corner into the position of the
    // pivot.
    list->SetAnchoredPosition(Vec2(field.min.x, below >= 0 ? below : field.max.y + ListGap) + size * list->Pivot());
}

void Dropdown::Choose(int index)
{
    Close();
    if (index == _value)
        return;
    SetValueWithoutNotify(index);
    OnValueChanged(index);
}

void Dropdown::Close()
{
    if (popup)
        popup->Object().SetActive(false);
}

} // namespace Engine
