/*
 * Sets the system pointer's visibility and lock together, so that it is asked to be either visible
 * and free or hidden and locked.
 */
#include "CodeBase/Input/CursorProvider.h"

#include "Engine/Platform/Cursor.h"
#include "Engine/Platform/Device.h"

namespace CodeBase::Input {
namespace {

void SetFree(bool free)
{
    if (Engine::Device::IsMobile())
        return;
    Engine::Cursor::SetVisible(free);
    Engine::Cursor::SetLocked(!free);
}

} // namespace

void CursorProvider::ShowCursor()
{
    SetFree(true);
}

void CursorProvider::HideCursor()
{
    SetFree(false);
}

} // namespace CodeBase::Input
