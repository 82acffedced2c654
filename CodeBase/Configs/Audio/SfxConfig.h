#pragma once

#include "CodeBase/Configs/Audio/SfxType.h"
#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "Engine/Audio/AudioClip.h"

namespace CodeBase::Configs {

/// A sound effect whose clip is loaded when it is first played.
class SfxConfig : public ResourceManagement::ILoadUnit {
public:
    void Describe(Engine::Fields& fields);
    Engine::Task<> Load() override;

    const Engine::AssetPtr<Engine::AudioClip>& Sfx() const { return _sfx; }
    Configs::SfxType SfxType() const { return sfxType; }

private:
    Engine::AssetRef<Engine::AudioClip> clipReference;
    Configs::SfxType sfxType = Configs::SfxType::TakeObject;
    Engine::AssetPtr<Engine::AudioClip> _sfx;
};

} // namespace CodeBase::Configs
