#include "Engine/Assets/Project.h"

namespace Engine {

void Project::Describe(Fields& fields)
{
    fields.Required("title", title)
        .Required("scenes", scenes)
        .Optional("layers", layers)
        .Optional("quality", quality)
        .Optional("keys", keys);

    if (const DataNode* node = fields.Take("scenes"); node && scenes.empty())
        node->Fail("needs a scene to start with");
    if (const DataNode* node = fields.Take("layers"); node && (layers.empty() || layers.size() > 32))
        node->Fail("needs from 1 to 32 layers");
}

} // namespace Engine
