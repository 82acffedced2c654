/*
 * Starts a scope: the units load together, and the services are constructed only once all loads
 * have ended well.
 */
#include "CodeBase/ResourceManagement/Loading/ScopeStart.h"

namespace CodeBase::ResourceManagement {

// The lists are taken by value, as `constructed` is still read after the coroutine has been
// suspended.
Engine::Task<> LoadAndConstruct(ILoadingService& loadingService, Engine::RefList<ILoadUnit> loadUnits,
                                Engine::RefList<Utility::IConstructed> constructed)
{
    std::vector<Engine::Task<>> loads;
    for (const auto& unit : loadUnits)
        loads.push_back(loadingService.Load(*unit));
    co_await Engine::WhenAll(std::move(loads));

    for (const auto& service : constructed)
        service->Construct();
}

} // namespace CodeBase::ResourceManagement
