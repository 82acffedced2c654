#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Text;
}

namespace CodeBase::Hud {

/// Says for a moment how many collectibles have been found.
class CollectiblesNotificationView : public SharedUI::UiPanel {
public:
    void ShowNotification(int maxCount, int count);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override { Hide(); }
    Engine::Routine HideLater();

    Engine::Ref<Engine::Text> notification;
};

} // namespace CodeBase::Hud
