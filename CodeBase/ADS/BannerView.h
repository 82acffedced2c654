#pragma once

#include "CodeBase/ADS/AdController.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::ADS {

/// Shows the banner while it exists. Its scene's scope must list it under "injected".
class BannerView : public Engine::Component, public Engine::IInjected {
public:
    void Construct(AdController& controller);

private:
    void Inject(Engine::Container& container) override;
    void OnDestroy() override;

    Engine::Ref<AdController> adController;
};

} // namespace CodeBase::ADS
