/*
 * Declares a sound effect's clip reference and type, and loads the clip on demand.
 */
#include "CodeBase/Configs/Audio/SfxConfig.h"

#include "CodeBase/ResourceManagement/AssetService.h"

namespace CodeBase::Configs {

void SfxConfig::Describe(Engine::Fields& fields)
{
    fields.Required("clipReference", clipReference).Required("sfxType", sfxType);
}

Engine::Task<> SfxConfig::Load()
{
    // A clip that is already held is kept and not loaded again.
    if (!_sfx)
        _sfx = co_await ResourceManagement::AssetService::AssetReference.Load(clipReference);
}

} // namespace CodeBase::Configs
