#pragma once

#include "Engine/UI/UiElement.h"

namespace Engine {

class Texture;

/// A picture or a plain rounded shape that fills its object's rectangle, wholly or from the left up to a share.
class UiImage : public UiElement {
public:
    const AssetPtr<Texture>& Picture() const { return picture; }
    void SetPicture(AssetPtr<Texture> value) { picture = std::move(value); }
    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value) { color = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

private:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const UiNode& node) override;
    bool BlocksPointer() const override { return blocksPointer; }
    Rect ShownArea(const Rect& area) const;

    AssetPtr<Texture> picture;
    Engine::Color color;
    bool keepAspect = true;
    float cornerRadius = 0;
    float border = 0;
    Engine::Color borderColor{0, 0, 0};
    float gloss = 0;
    float shadow = 0;
    float fillAmount = 1;
    bool blocksPointer = false;
};

} // namespace Engine
