/*
 * Ties the banner's visibility to this component's life: injection shows it, destruction hides it,
 * provided a controller was ever injected.
 */
#include "CodeBase/ADS/BannerView.h"

namespace CodeBase::ADS {

void BannerView::Construct(AdController& controller)
{
    adController = controller;
    adController->ShowBanner();
}

void BannerView::Inject(Engine::Container& container)
{
    container.Call(this, &BannerView::Construct);
}

void BannerView::OnDestroy()
{
    if (adController)
        adController->HideBanner();
}

} // namespace CodeBase::ADS
