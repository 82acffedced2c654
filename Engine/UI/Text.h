#pragma once

#include "Engine/Rendering/TextLayout.h"
#include "Engine/UI/Anchor.h"
#include "Engine/UI/UiElement.h"

namespace Engine {

/// UTF-8 text that wraps in its object's rectangle, and shrinks where it would overflow.
class Text : public UiElement {
public:
    const std::string& Value() const { return text; }
    void SetText(std::string_view value);
    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value) { color = value; }

    /// Whether it sticks out or cuts a word in two, even at its smallest.
    bool Overflows();

private:
    void Describe(Fields& fields) override;
    Vec2 Measure(Vec2 size) override;
    void Draw(DrawList& list, const UiNode& node) override;

    void LayOut(Vec2 room);
    bool FitsIn(Vec2 room) const;

    std::string text;
    float fontSize = 28;
    float minFontSize = 0;
    Engine::Color color;
    bool bold = false;
    Anchor align = Anchor::Center;
    Fit fit = Fit::None;
    std::optional<Engine::Color> shadow;
    TextLayout _layout;
    /// What `_layout` was made for; nothing after the text has changed.
    std::optional<Vec2> _room;
};

} // namespace Engine
