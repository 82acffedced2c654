/*
 * Lets the player paint a canvas with the pointer and completes the task once enough of it is
 * white. While the press lasts, each update casts a ray from the camera and hands the hit's
 * texture coordinates to the material, which does the drawing. A release lifts the brush, waits
 * for the frame to end and then measures the picture. Input is subscribed only between OnTaskStart
 * and OnEnd, and the measured share is kept in between.
 */
#include "CodeBase/PlayerTask/Painting/PaintingTaskComponent.h"

#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Player/IMainCamera.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/PaintCanvas.h"
#include "Engine/Rendering/Renderer.h"

namespace CodeBase::PlayerTask {
namespace {

constexpr std::string_view DrawPosition = "_DrawPosition";
constexpr std::string_view BrushWidth = "_BrushWidth";
// Texture coordinates on the canvas run from 0 to 1, so -1 touches no part of it.
constexpr Engine::Vec4 OffTheCanvas{-1, -1, 0, 0};
// Looking at every tenth pixel keeps the count cheap: 1000 pixels take 100 looks.
constexpr std::size_t PixelsPerSample = 10;

bool IsWhite(Engine::Color color)
{
    // All three channels must pass, so a colour of 0.6, 0.7, 0.6 fails on its blue.
    return color.r > 0.5f && color.g > 0.6f && color.b > 0.7f;
}

float WhiteShare(const Engine::Image& image)
{
    float looked = 0;
    float white = 0;
    for (std::size_t index = 0; index < image.pixels.size(); index += PixelsPerSample, ++looked)
        white += IsWhite(image.pixels[index].ToColor()) ? 1 : 0;
    // A share between 0 and 1, the same scale as requiredPercent: 25 white samples out of 100 give
    // 0.25.
    return white / looked;
}

} // namespace

void PaintingTaskComponent::Describe(Engine::Fields& fields)
{
    TaskComponent::Describe(fields);
    fields.Required("renderTexture", renderTexture)
        .Required("targetRenderer", targetRenderer)
        .Required("material", material)
        .Ranged("requiredPercent", requiredPercent, 0, 1)
        .Ranged("brushWidth", brushWidth, 0.001f, 1)
        .Required("tutorial", tutorial)
        .Required("audioSource", audioSource, Engine::Sibling);
}

void PaintingTaskComponent::OnConstruct()
{
    material->SetFloat(BrushWidth, brushWidth);
    // Set before the texture is initialised, so that the material holds no stale brush position
    // from earlier use.
    material->SetVector(DrawPosition, OffTheCanvas);
    renderTexture->Initialize();
}

void PaintingTaskComponent::OnTaskStart()
{
    // Shows the share last measured, so a task taken up again does not start its display from
    // nothing.
    TaskUI().SetProgress(_percent);
    tutorial->SetActive(true);
    InputSystem->OnInteractStarted.Subscribe(this, &PaintingTaskComponent::StartDrawing);
    InputSystem->OnInteractPerformed.Subscribe(this, &PaintingTaskComponent::EndDrawing);
}

void PaintingTaskComponent::OnEnd()
{
    tutorial->SetActive(false);
    InputSystem->OnInteractStarted.Unsubscribe(this);
    InputSystem->OnInteractPerformed.Unsubscribe(this);
    // The task may end in mid-stroke, and with the release no longer heard, the sound would play
    // on.
    LiftBrush();
}

void PaintingTaskComponent::OnUpdate()
{
    if (_isDrawing && !IsCompleted())
        PaintAt(InputSystem->PointerPosition());
}

void PaintingTaskComponent::PaintAt(Engine::Vec2 screenPoint)
{
    const Engine::Ray ray = MainCameraHandler->Camera().ScreenPointToRay(screenPoint);
    const auto hit = Engine::PhysicsWorld::Current().CastRay(ray);
    // Only the nearest hit counts, so an object in front of the canvas blocks the brush. On a miss
    // the position stays where it was.
    if (hit && &hit->collider->Object() == &targetRenderer->Object())
        material->SetVector(DrawPosition, {hit->uv, 0, 0});
}

void PaintingTaskComponent::StartDrawing(Engine::Vec2 pressPosition)
{
    // A refused press leaves _isDrawing false, so neither updates nor the release will paint.
    if (!TakesPressAt(pressPosition))
        return;
    audioSource->Play();
    _isDrawing = true;
    // The canvas joins positions of consecutive frames, so a press in the frame after a release would draw a line
    // from where the last stroke ended. Taking the brush off the canvas first begins a stroke of its own.
    material->SetVector(DrawPosition, OffTheCanvas);
    // A quick hand is already further on when the frame's update looks at the pointer; the canvas joins the two.
    PaintAt(pressPosition);
}

Engine::Task<> PaintingTaskComponent::EndDrawing(Engine::Vec2 releasePosition)
{
    // Likewise the travel between the last update and the release.
    if (_isDrawing && !IsCompleted())
        PaintAt(releasePosition);
    // Done before the first wait, so that updates during the measurement add no more paint.
    LiftBrush();
    co_await EstimateWhitePixels();
    Engine::Log::Information("Percent texture {0}", _percent);
}

void PaintingTaskComponent::LiftBrush()
{
    _isDrawing = false;
    audioSource->Stop();
}

Engine::Task<> PaintingTaskComponent::EstimateWhitePixels()
{
    if (IsCompleted())
        co_return;
    // The last brush position has only been handed to the material so far; the frame must be drawn
    // before the pixels can show it.
    co_await Engine::EndOfFrame();
    const Engine::Image image = renderTexture->ReadPixels();
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();

    _percent = WhiteShare(image);
    TaskUI().SetProgress(_percent);
    // Reaching the threshold exactly is enough: with 0.9 required, a share of 0.9 completes the
    // task.
    if (_percent >= requiredPercent)
        CompleteWith(_percent);
}

} // namespace CodeBase::PlayerTask
