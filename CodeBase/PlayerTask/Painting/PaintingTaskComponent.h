#pragma once

#include "CodeBase/PlayerTask/TaskComponent.h"

namespace Engine {
class AudioSource;
class Material;
class PaintCanvas;
class Renderer;
} // namespace Engine

namespace CodeBase::PlayerTask {

/// The player drags a brush over a surface until enough of it reads as white.
class PaintingTaskComponent : public TaskComponent {
private:
    void Describe(Engine::Fields& fields) override;
    void OnConstruct() override;
    void OnTaskStart() override;
    void OnEnd() override;
    void OnRewarded() override { CompleteWith(_percent); }
    void OnUpdate() override;

    /// Where a ray through that pixel meets the surface; nowhere else.
    void PaintAt(Engine::Vec2 screenPoint);
    void StartDrawing(Engine::Vec2 pressPosition);
    Engine::Task<> EndDrawing(Engine::Vec2 releasePosition);
    void LiftBrush();
    Engine::Task<> EstimateWhitePixels();

    Engine::AssetPtr<Engine::PaintCanvas> renderTexture;
    Engine::Ref<Engine::Renderer> targetRenderer;
    Engine::AssetPtr<Engine::Material> material;
    float requiredPercent = 0.9f;
    float brushWidth = 0.05f;
    Engine::Ref<Engine::SceneObject> tutorial;
    Engine::Ref<Engine::AudioSource> audioSource;

    bool _isDrawing = false;
    float _percent = 0;
};

} // namespace CodeBase::PlayerTask
