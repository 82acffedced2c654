#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

class CameraBrain;
class TypeCatalog;
class VirtualCamera;

/// Decides which virtual camera is live, composes the cameras and hands the live one to the brains.
class CameraSystem : public Ambient<CameraSystem> {
public:
    /// While it lives its camera is live, enabled or not, unless a later takeover covers it.
    class Takeover {
    public:
        Takeover(VirtualCamera& camera, float blendTime);
        Takeover(const Takeover&) = delete;
        Takeover& operator=(const Takeover&) = delete;
        ~Takeover();

    private:
        friend class CameraSystem;

        Ref<VirtualCamera> _camera;
        float _blendTime;
    };

    /// Raised by the host once the cameras have moved in this frame and the distances to them are measured: the
    /// time to ask what they see, so that the answer is drawn with the view it belongs to.
    Event<> OnViewPlaced;

    /// Null if there is none.
    VirtualCamera* Live() const;
    void Update();

private:
    friend class CameraBrain;
    friend class VirtualCamera;

    void Add(VirtualCamera& camera) { _cameras.push_back(&camera); }
    void Remove(VirtualCamera& camera) { std::erase(_cameras, &camera); }
    void Add(CameraBrain& brain) { _brains.push_back(&brain); }
    void Remove(CameraBrain& brain) { std::erase(_brains, &brain); }
    const Takeover* TopTakeover() const;

    /// The enabled ones, in the order in which they were enabled.
    std::vector<VirtualCamera*> _cameras;
    std::vector<CameraBrain*> _brains;
    std::vector<const Takeover*> _takeovers;
};

void RegisterCamerasTypes(TypeCatalog& catalog);

} // namespace Engine
