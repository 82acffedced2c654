/*
 * Holds what an NPC needs to know about one place of work: where to stand, which clip to play, how
 * long to stay and what to say. The component takes no action of its own; users read it through
 * the getters and report the beginning and end of work through StartWork and EndWork.
 */
#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/DesignerEvent.h"

namespace Engine {
class AnimationClip;
}

namespace CodeBase::Npc {

/// A place where an NPC works.
class NpcPointOfInterest : public Engine::Component {
public:
    // Dereferenced unchecked, relying on the fallback to the component's own object in Describe.
    Engine::SceneObject& InteractionPoint() const { return *interactionPoint; }
    const Engine::AssetPtr<Engine::AnimationClip>& InteractionClip() const { return interactionClip; }
    /// The shortest and the longest spell of work.
    Engine::Vec2 Duration() const { return duration; }
    /// The worker's local pose, where that is not the interaction point's own.
    const std::optional<Engine::Vec3>& NpcPosition() const { return npcPosition; }
    const std::optional<Engine::Vec3>& NpcRotation() const { return npcRotation; }
    // May be empty, since the data need not give it; MessageSystem shows nothing for an empty
    // phrase.
    const Engine::LocalizedString& StartWorkPhrase() const { return startWorkPhrase; }
    // May be empty too, so check before picking one at random.
    const std::vector<Engine::LocalizedString>& WorkPhrases() const { return workPhrases; }
    Engine::Vec2 WorkPhrasesDelay() const { return workPhrasesDelay; }

    // These two only raise the designer's events. The point keeps no record of who works here, so
    // pairing the calls is up to the caller.
    void StartWork() const { onStartWork(); }
    void EndWork() const { onEndWork(); }

private:
    void Describe(Engine::Fields& fields) override;
    void FitDurationToClip();

    Engine::Ref<Engine::SceneObject> interactionPoint;
    Engine::AssetPtr<Engine::AnimationClip> interactionClip;
    Engine::Vec2 duration{};
    // Optional rather than zero by default, because (0, 0, 0) is a valid pose and must differ from
    // one left out.
    std::optional<Engine::Vec3> npcPosition;
    std::optional<Engine::Vec3> npcRotation;
    Engine::LocalizedString startWorkPhrase;
    std::vector<Engine::LocalizedString> workPhrases;
    Engine::Vec2 workPhrasesDelay{};
    Engine::DesignerEvent onStartWork;
    Engine::DesignerEvent onEndWork;
};

} // namespace CodeBase::Npc
