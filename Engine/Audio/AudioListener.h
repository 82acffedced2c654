#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The ears. Of several, the one switched on last does the hearing.
class AudioListener : public Component {
private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

} // namespace Engine
