#pragma once

#include "Engine/Assets/Asset.h"

namespace CodeBase::Ai {
class Context;
}

namespace CodeBase::Ai::Actions {

/// Something that a creature may choose to do.
class AiAction : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override { fields.Optional("unique", unique); }

    /// Each creature gets a copy. Otherwise all that list the action share it, timers included.
    bool Unique() const { return unique; }
    virtual Engine::AssetPtr<AiAction> Copy() const = 0;

    virtual void Initialize(const Context&) {}
    virtual float CalculateUtility(const Context& context) const = 0;
    virtual void Enter(const Context& context) = 0;
    virtual void Execute(const Context& context, float deltaTime) = 0;
    virtual void Exit(const Context&) {}

private:
    bool unique = false;
};

} // namespace CodeBase::Ai::Actions
