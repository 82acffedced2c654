#pragma once

#include "CodeBase/Collectibles/CollectibleItem.h"
#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
class LocalizedText;
class ScrollView;
class Template;
} // namespace Engine

namespace CodeBase::Collectibles::UI {

class CollectibleItemOverviewPanel;
class CollectibleItemView;

/// The collectibles screen: a tile for each, found or not.
class CollectiblesView : public SharedUI::UiPanel {
public:
    void Construct(const std::vector<CollectibleItem>& items, const std::function<bool(int id)>& unlocked);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Exit() { Hide(); }
    void ItemSelected(const CollectibleItemView& view);

    Engine::Ref<Engine::Button> exit;
    /// Its "{count}" becomes the number of collectibles.
    Engine::Ref<Engine::LocalizedText> about;
    Engine::Ref<Engine::ScrollView> scroll;
    Engine::AssetPtr<Engine::Texture> lockedItemSprite;
    Engine::Ref<CollectibleItemOverviewPanel> overviewPanel;
    Engine::AssetPtr<Engine::Template> tileTemplate;
};

} // namespace CodeBase::Collectibles::UI
