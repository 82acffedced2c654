/*
 * Lets a caller show or hide the panel and subscribe to its two events without depending on the
 * view class.
 */
#pragma once

#include "Engine/Core/Event.h"

namespace CodeBase::WireDrawing {

/// The wire puzzle's panel.
class IWireDrawingViewProxy {
public:
    virtual ~IWireDrawingViewProxy() = default;

    virtual Engine::Event<>& OnExit() = 0;
    virtual Engine::Event<>& OnReset() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace CodeBase::WireDrawing
