#pragma once

#include "CodeBase/Input/ICursorProvider.h"
#include "Engine/Core/Lifetime.h"

namespace CodeBase::Input {

/// Frees the pointer for panels and locks it for looking around. A mobile platform has none, and is left alone.
class CursorProvider : public Engine::Owner, public ICursorProvider {
public:
    void ShowCursor() override;
    void HideCursor() override;
};

} // namespace CodeBase::Input
