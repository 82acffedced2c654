/*
 * Keeps the scene's settings for the chopping chore apart from its running state: plain names are
 * filled through Describe, while names with an underscore change during play. Clicks add up to
 * logs and logs to progress, so the defaults of 3 clicks and 100 logs make 300 accepted clicks.
 */
#pragma once

#include "CodeBase/PlayerTask/TaskComponent.h"
#include "CodeBase/PlayerTask/WoodChopping/TreeLog.h"

namespace Engine {
class Animator;
class AudioClip;
class AudioSource;
} // namespace Engine

namespace CodeBase::PlayerTask {

/// The player clicks a log until the axe splits it, and then the next one.
class WoodChoppingTaskComponent : public TaskComponent {
public:
    /// Completion raises `alternativeEnding` from now on, instead of `taskCompleted`.
    void SetAlternativeEnding() { alternativeEndingEnabled = true; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnConstruct() override;
    void OnTaskStart() override;
    void OnEnd() override;
    void OnRewarded() override { Complete(); }
    void OnUpdate() override;

    void LogClicked(TreeLog& log, Engine::Vec2 position);
    Engine::Routine ChangeLogs();
    void RaiseAxe();
    void Complete();

    Engine::Ref<TreeLog> mainLog;
    Engine::Ref<Engine::SceneObject> mainPlace;
    // Seconds that ChangeLogs waits for the split, before two more frames.
    float animationDuration = 0.5f;
    int clicksRequired = 3;
    // Seconds after an accepted click during which further ones are ignored.
    float clickDelay = 0.5f;
    int logCount = 100;
    Engine::Ref<Engine::SceneObject> axe;
    Engine::Ref<Engine::SceneObject> fakeAxe;
    Engine::Vec3 axeReadyPos{};
    Engine::Vec3 axeReadyRot{};
    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<Engine::SceneObject>> parts;
    Engine::Ref<Engine::SceneObject> tutorial;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::AssetPtr<Engine::AudioClip> clip;
    Engine::DesignerEvent alternativeEnding;
    bool alternativeEndingEnabled = false;

    Engine::Ref<TreeLog> _currentLog;
    bool _isStarted = false;
    // True while a split log is being replaced; LogClicked then ignores clicks.
    bool _isAnimated = false;
    float _delay = 0;
    int _clicks = 0;
    // Whole numbers only; a float holds them exactly far beyond the limit of 10000 logs, so the
    // last one brings the share to exactly 1.
    float _currentLogCount = 0;
    float _progress = 0;
    Engine::Vec3 _axePosition{};
    Engine::Quat _axeRotation = Engine::NoRotation;
};

} // namespace CodeBase::PlayerTask
