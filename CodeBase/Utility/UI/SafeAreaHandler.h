#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class UiRect;
} // namespace Engine

namespace CodeBase::Utility::UI {

/// Keeps a panel clear of notches and rounded corners, as they are when it is created.
class SafeAreaHandler : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::UiRect> safeAreaPanel;
};

} // namespace CodeBase::Utility::UI
