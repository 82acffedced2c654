/*
 * Places the camera on its path at the stored share of the way; without a path the position stays
 * as it was.
 */
#include "Engine/Cameras/DollyBody.h"

namespace Engine {

void DollyBody::Describe(Fields& fields)
{
    fields.Required("path", path)
        .Optional("pathPosition", pathPosition)
        .Callable("SetPathPosition", this, &DollyBody::SetPathPosition);
}

void DollyBody::Apply(CameraState& state, const VirtualCamera&, std::optional<float>)
{
    if (path)
        state.position = path->At(pathPosition);
}

} // namespace Engine
