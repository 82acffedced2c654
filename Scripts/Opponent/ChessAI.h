#pragma once

#include "Engine/Scene/Component.h"

#include <cstdint>

/// Plays black, and keeps count of how long it thinks.
class ChessAI : public Engine::Component {
public:
    static inline Engine::Ref<ChessAI> Instance;

    /// Searches and moves within the call. Does nothing if black has no legal move.
    void NPCMove();

    /// In whole milliseconds.
    std::int64_t averageResponseTime = 0;

private:
    void OnStart() override { Instance = this; }

    std::int64_t totalTime = 0;
    std::int64_t totalRun = 0;
};
