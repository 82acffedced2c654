/*
 * Holds the data of one ending and turns calls to End and HideHud into events, so the work itself
 * is done by whoever subscribes, as SceneEndingHandler does.
 */
#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Endings {

/// One way in which a run can end: its title, picture and number.
class Ending : public Engine::Component {
public:
    Engine::Event<Ending&> OnEnd;
    Engine::Event<> OnHideHud;

    const Engine::LocalizedString& EndingKey() const { return endingKey; }
    const Engine::AssetPtr<Engine::Texture>& EndingSprite() const { return endingSprite; }
    int EndingNumber() const { return endingNumber; }
    bool UnlockNight() const { return unlockNight; }

    void End() { OnEnd(*this); }
    void HideHud() { OnHideHud(); }
    // Has to run before End to have an effect, since SceneEndingHandler reads the flag while it
    // handles OnEnd.
    void UnlockAdditional() { unlockNight = true; }

protected:
    Ending() = default;

    void Describe(Engine::Fields& fields) override;

private:
    Engine::LocalizedString endingKey;
    Engine::AssetPtr<Engine::Texture> endingSprite;
    int endingNumber = 0;
    bool unlockNight = false;
};

} // namespace CodeBase::Endings
