#pragma once

#include "CodeBase/ResourceManagement/Loading/ILoadingService.h"

#include <chrono>

namespace CodeBase::ResourceManagement {

class LoadingService : public Engine::Owner, public ILoadingService {
public:
    Engine::Task<> Load(ILoadUnit& loadUnit) override;

private:
    class Stopwatch {
    public:
        void Restart();
        /// Whole milliseconds from the latest start to the first stop after it.
        long long Stop();

    private:
        std::chrono::steady_clock::time_point _start;
        std::optional<std::chrono::steady_clock::duration> _elapsed;
    };

    void LogEnd(const std::string& unitName, bool failed);

    /// Shared by all units, also those that load at the same time.
    Stopwatch _watch;
};

} // namespace CodeBase::ResourceManagement
