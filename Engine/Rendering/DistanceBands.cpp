/*
 * Measures a sphere again only when the reference could have reached another band. No path brings
 * it closer to a limit than the length it travels, so a running total is compared with a threshold
 * for each sphere, and the lowest threshold lets most idle frames return early.
 */
#include "Engine/Rendering/DistanceBands.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

constexpr int NoBandYet = -1;

} // namespace

DistanceBands::DistanceBands(std::vector<float> limits, std::vector<Sphere> spheres, SceneObject& reference)
    : _limits(std::move(limits)),
      _spheres(std::move(spheres)),
      _reference(reference),
      _bands(_spheres.size(), NoBandYet),
      _safeUntil(_spheres.size())
{
    RenderSystem::Current().OnMeasureDistances.Subscribe(this, &DistanceBands::Update);
}

void DistanceBands::Update()
{
    if (!_reference)
        return;
    const Vec3 position = _reference->Position();
    // The first step counts from the origin, which does not matter: all thresholds start at 0, so
    // the first update measures every sphere.
    _travelled += glm::distance(position, std::exchange(_lastPosition, position));
    if (_travelled < _allSafeUntil)
        return;

    // A handler may destroy this object, so the loop checks before it touches a member again.
    const Lifetime life = Life();
    _allSafeUntil = Infinity;
    for (std::size_t index = 0; life.IsAlive() && index < _spheres.size(); ++index) {
        int band = _bands[index];
        if (_travelled >= _safeUntil[index]) {
            const float distance = glm::distance(position, _spheres[index].centre) - _spheres[index].radius;
            float margin = Infinity;
            band = 0;
            for (const float limit : _limits) {
                // With limits 10 and 20, a distance of 13 gives band 1 and margin 3.
                band += distance >= limit;
                margin = std::min(margin, std::abs(distance - limit));
            }
            _safeUntil[index] = _travelled + margin;
        }
        _allSafeUntil = std::min(_allSafeUntil, _safeUntil[index]);
        if (std::exchange(_bands[index], band) != band)
            Guarded([&] { OnChanged({index, band}); });
    }
}

} // namespace Engine
