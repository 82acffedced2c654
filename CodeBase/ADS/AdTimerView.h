#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class LocalizedText;
}

namespace CodeBase::ADS {

/// Counts down the seconds before a timed ad.
class AdTimerView : public SharedUI::UiPanel {
public:
    void SetTimeValue(int time);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::LocalizedText> localizedTime;
};

} // namespace CodeBase::ADS
