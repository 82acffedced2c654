#pragma once

#include "CodeBase/LockInteractive/Code.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/DesignerEvent.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace CodeBase::ObjectInspection {
class InspectionComponent;
}

namespace CodeBase::LockInteractive {

class LockHint;
class LockPart;

/// A code lock whose dials can be turned while it is inspected. It picks one of its codes when it is created.
class LockComponent : public Engine::Component {
public:
    Engine::Event<> OnCompleted;
    /// An inspection of the unsolved lock has ended.
    Engine::Event<> OnDisabled;
    Engine::Event<LockComponent&> OnStarted;
    /// Any inspection has ended, of the solved lock too.
    Engine::Event<> OnInspectionEnded;

    void Complete();
    bool IsCompleted() const { return _isCompleted; }

private:
    void Describe(Engine::Fields& fields) override;
    void CheckCodes(const Engine::Fields::Complain& complain) const;
    void CheckCode(const Code& code, const Engine::Fields::Complain& complain) const;
    void OnCreate() override;
    void Enable();
    void Disable();
    void PartInteracted();

    std::vector<Engine::Ref<LockPart>> parts;
    Engine::Ref<ObjectInspection::InspectionComponent> inspectionComponent;
    std::vector<Code> combinations;
    Engine::Ref<LockHint> lockHint;
    Engine::AssetPtr<Engine::AudioClip> rotationSound;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::DesignerEvent completeEvent;
    const Code* _rightCode = nullptr;
    bool _isCompleted = false;
};

} // namespace CodeBase::LockInteractive
