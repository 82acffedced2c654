/*
 * Builds a wire's path from pointer positions, then moves the electron along it. The start
 * socket's event is passed on with the wire itself, and the listener answers with DrawWire calls,
 * one EndDrawing and later Execute. The path and its last point are shared by drawing and running,
 * so a run must not begin before the drawing has ended. The three flags decide whether a new
 * drawing may start and whether a contact counts as a failure.
 */
#include "CodeBase/WireDrawing/Wire.h"

#include "CodeBase/WireDrawing/Electron.h"
#include "CodeBase/WireDrawing/WireStart.h"
#include "Engine/Core/Clock.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/PaintCanvas.h"

namespace CodeBase::WireDrawing {
namespace {

constexpr float ShortestStroke = 0.02f;
constexpr float PointSpacing = 0.1f;
constexpr float LargestThreshold = 10;
constexpr Engine::Vec4 OffTheCanvas{-1, -1, 0, 0};

} // namespace

void Wire::DrawWire(Engine::Vec3 worldPosition)
{
    const float distance = glm::length(Engine::Vec2(worldPosition - _lastPoint));
    if (distance < ShortestStroke)
        return;

    // Fills a long stroke with points 0.1 apart. A stroke of 0.25 adds points at 0, 0.1 and 0.2,
    // and then its end; the point at 0 repeats the previous last point.
    for (float step = 0; step < distance / PointSpacing; ++step)
        _path.push_back(Engine::Lerp(_lastPoint, worldPosition, step * PointSpacing / distance));
    _path.push_back(worldPosition);
    _lastPoint = worldPosition;
    lineRenderer->SetPoints(_path);
}

void Wire::EndDrawing(Engine::Vec3 position)
{
    // Here the distance is taken in all three axes, and a release exactly at the threshold still
    // counts.
    if (glm::distance(position, _endPosition) > threshold) {
        ClearPath();
        return;
    }
    // The pointer may have come a long way since the last frame, and the electron must not be spared that stretch.
    DrawWire(position);
    _isCompleted = true;
}

void Wire::ClearPath()
{
    // The path keeps its first point, so the next stroke has something to extend from.
    _path.assign(1, _startPosition);
    _lastPoint = _startPosition;
    if (material)
        material->SetVector(Engine::PaintCanvas::DrawPosition, OffTheCanvas);
    if (renderTexture)
        renderTexture->Initialize();
    lineRenderer->Clear();
}

void Wire::Reset()
{
    electron->SetPosition(_startPosition);
    // Ends a run in mid-path, so the OnSuccess at its end is not raised.
    StopRoutines();
    ClearPath();
    _isCompleted = false;
    _isRunning = false;
}

float Wire::CalculateDistance() const
{
    float distance = 0;
    for (std::size_t index = 1; index < _path.size(); ++index)
        distance += glm::distance(_path[index - 1], _path[index]);
    return distance;
}

void Wire::Describe(Engine::Fields& fields)
{
    fields.Required("start", start)
        .Required("end", end)
        .Required("col", col)
        .Ranged("threshold", threshold, 0, LargestThreshold)
        .Required("lineRenderer", lineRenderer, Engine::Sibling)
        .Optional("renderTexture", renderTexture)
        .Optional("material", material)
        .Required("electron", electron);
}

void Wire::OnCreate()
{
    // Both ends are moved onto the collider's surface, since the sockets may stand off it. They
    // are read once, and ClearPath below needs the start position already set.
    _startPosition = col->ClosestPoint(start->Object().Position());
    _endPosition = col->ClosestPoint(end->Position());
    ClearPath();
    start->OnStart.Subscribe(this, &Wire::OnStartDrawing);
    electron->OnCollided.Subscribe(this, &Wire::ElectronCollided);
}

void Wire::OnStartDrawing()
{
    if (!_isCompleted)
        OnWireDrawingStarted(*this);
}

void Wire::ElectronCollided()
{
    // The first contact of a run sets the flag and reports; a second one finds it set and does
    // nothing. A contact at rest leaves the flag alone.
    if (_isRunning && !std::exchange(_isFailed, true))
        OnFailed();
}

Engine::Routine Wire::MoveElectron(float time)
{
    _isRunning = true;
    _isFailed = false;
    _path.push_back(_lastPoint);
    // The speed comes from the whole length, so wires given the same time run at different speeds,
    // each to suit its own path.
    const float speed = CalculateDistance() / time;
    electron->SetPosition(_startPosition);

    // Every segment takes at least a frame, so however long the path, the electron cannot jump an obstacle.
    for (std::size_t index = 1; index < _path.size(); ++index) {
        const Engine::Vec3 from = _path[index - 1];
        const Engine::Vec3 to = _path[index];
        // Repeated points take no time and no frame. The test also avoids dividing zero by zero
        // when the whole path has no length.
        const float segmentTime = from == to ? 0 : glm::distance(from, to) / speed;
        // Time left over in a segment is not carried on. A run of 1 second over 100 equal segments
        // allows 0.01 seconds for each, but at 60 frames per second each takes a full frame, about
        // 1.7 seconds in all.
        for (float elapsed = 0; elapsed < segmentTime;) {
            elapsed += Engine::Time::Delta();
            electron->SetPosition(Engine::Lerp(from, to, elapsed / segmentTime));
            co_await Engine::NextFrame();
        }
    }
    electron->SetPosition(_lastPoint);
    _isRunning = false;
    OnSuccess();
}

} // namespace CodeBase::WireDrawing
