#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Wait.h"

#include <vector>

namespace Engine {

/// Holds the waiting tasks and resumes them in the order in which they began to wait.
class Scheduler : public Ambient<Scheduler> {
public:
    ~Scheduler() { AbandonAll(); }

    void Add(Wait wait, std::shared_ptr<TaskState> task);
    void ResumeDue() { Resume(_waiting); }
    void ResumeEndOfFrame() { Resume(_atEndOfFrame); }
    void AbandonAll();

private:
    struct Entry {
        Wait wait;
        std::shared_ptr<TaskState> task;
    };

    void Resume(std::vector<Entry>& entries);

    std::vector<Entry> _waiting;
    std::vector<Entry> _atEndOfFrame;
};

} // namespace Engine
