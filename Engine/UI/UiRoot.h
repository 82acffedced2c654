#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class DrawList;
struct UiNode;

/// The top of a panel. Switching the component off hides the panel and leaves its objects running.
class UiRoot : public Component {
public:
    virtual UiNode Node() const = 0;

protected:
    void DrawTree(DrawList& list) const;
};

} // namespace Engine
