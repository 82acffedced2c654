#pragma once

#include "Engine/Injection/Container.h"

namespace CodeBase::PlayerTask {

class TaskComponent;

/// The chore that the player has been given, and the one being done.
class IPlayerTaskHandler {
public:
    virtual ~IPlayerTaskHandler() = default;

    /// The assigned chore; null until the first assignment.
    virtual TaskComponent* PlayerTask() const = 0;
    /// The chore being performed, or null.
    virtual TaskComponent* CurrentTask() const = 0;
    virtual const Engine::RefList<TaskComponent>& PlayerTaskComponents() const = 0;
    virtual bool IsPlayerPerformsTask() const = 0;
    /// Assigns the next chore without starting it.
    virtual void SetNextTask() = 0;
};

} // namespace CodeBase::PlayerTask
