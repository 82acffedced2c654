/*
 * Reads shapes with their materials from data and measures how broad a part is.
 */
#include "Engine/Rendering/ModelPart.h"

#include <algorithm>

namespace Engine {

float ModelPart::Breadth() const
{
    const Vec3 size = shape.Size();
    // Clamping the third extent between the other two gives the median: for 4, 0.1 and 3, z stays
    // 3.
    return std::clamp(size.z, std::min(size.x, size.y), std::max(size.x, size.y));
}

FieldKind KindOf(std::type_identity<ModelPart>)
{
    return {"shape with a `material`, as [rendering](data/rendering.md) describes"};
}

void ReadField(const DataNode& node, ModelPart& part)
{
    Fields fields(node);
    part.shape.Read(node, fields);
    fields.Optional("material", part.material).Finish();
}

void DescribeParts(Fields& fields, std::vector<ModelPart>& parts)
{
    AssetPtr<Material> material;
    fields.Required("parts", parts).Optional("material", material);
    for (ModelPart& part : parts) {
        // Only gaps are filled, so a part's own material wins over the shared one.
        if (!part.material)
            part.material = material;
    }
}

} // namespace Engine
