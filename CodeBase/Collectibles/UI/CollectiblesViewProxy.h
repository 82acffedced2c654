/*
 * Declares the object through which other code opens the collectibles screen without knowing the
 * view or the service behind it. The order is Load, then Construct, then Show.
 */
#pragma once

#include "CodeBase/Collectibles/ICollectibleSystem.h"
#include "CodeBase/Collectibles/UI/CollectiblesView.h"
#include "CodeBase/Collectibles/UI/ICollectiblesViewProxy.h"
#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"

namespace CodeBase::Collectibles::UI {

/// Loads the collectibles screen and fills it from what has been found.
class CollectiblesViewProxy : public Engine::Owner,
                              public ResourceManagement::ILoadUnit,
                              public Utility::IConstructed,
                              public ICollectiblesViewProxy {
public:
    // Keeps only a reference, so the service must outlive the proxy.
    explicit CollectiblesViewProxy(ICollectibleSystem& collectibleSystem) : _collectibleSystem(collectibleSystem) {}

    Engine::Task<> Load() override;
    void Construct() override;
    void Show() override { _collectiblesView->Show(); }

private:
    ICollectibleSystem& _collectibleSystem;
    // Set by Load, which therefore has to finish before Construct or Show uses it.
    Engine::Ref<CollectiblesView> _collectiblesView;
};

} // namespace CodeBase::Collectibles::UI
