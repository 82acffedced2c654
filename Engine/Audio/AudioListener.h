#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The ears. Of several, the one switched on last does the hearing.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
