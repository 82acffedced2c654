/*
 * Runs a load unit between a start line and an end line in the log, and times it. A failure is
 * logged and then thrown on, so the caller still learns of it.
 */
#include "CodeBase/ResourceManagement/Loading/LoadingService.h"

#include "CodeBase/Utility/Logging/Log.h"
#include "Engine/Core/TypeName.h"

namespace CodeBase::ResourceManagement {

Engine::Task<> LoadingService::Load(ILoadUnit& loadUnit)
{
    const std::string name = Engine::TypeName(typeid(loadUnit));
    _watch.Restart();
    Utility::Log::Loading.D(name + " loading is started");
    try {
        co_await loadUnit.Load();
    } catch (const std::exception& exception) {
        Utility::Log::Loading.E(exception);
        LogEnd(name, true);
        throw;
    }
    LogEnd(name, false);
}

void LoadingService::LogEnd(const std::string& unitName, bool failed)
{
    Utility::Log::Loading.D(
        fmt::format("{0} is {1}loaded with time {2}ms", unitName, failed ? "NOT " : "", _watch.Stop()));
}

void LoadingService::Stopwatch::Restart()
{
    _start = std::chrono::steady_clock::now();
    _elapsed.reset();
}

long long LoadingService::Stopwatch::Stop()
{
    // Later stops repeat the first one's time. If A starts at 0 ms and B at 10, and they end at 50
    // and 90, both report 40.
    if (!_elapsed)
        _elapsed = std::chrono::steady_clock::now() - _start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(*_elapsed).count();
}

} // namespace CodeBase::ResourceManagement
