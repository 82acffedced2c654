#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Event.h"

namespace Engine {
class LocalizedString;
class Texture;
} // namespace Engine

namespace CodeBase::Endings {

/// Receives endings and ends the scene.
class ISceneEndingHandler {
public:
    /// An ending is shown.
    Engine::Event<> OnEndingReceived;
    /// An ending's cutscene has begun, or an ending without one is about to be shown. From here on nobody is caught.
    Engine::Event<> OnEndingStarted;

    virtual ~ISceneEndingHandler() = default;

    virtual void EndScene(const Engine::LocalizedString& key, int endingNumber,
                          Engine::AssetPtr<Engine::Texture> sprite) = 0;
    virtual bool HasEndingStarted() const = 0;
};

} // namespace CodeBase::Endings
