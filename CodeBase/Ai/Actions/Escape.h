#pragma once

#include "CodeBase/Ai/Actions/AiAction.h"

namespace CodeBase::Ai::Actions {

/// Runs from the player while it sees them, and for a while after.
class Escape : public AiAction {
public:
    void Describe(Engine::Fields& fields) override;
    Engine::AssetPtr<AiAction> Copy() const override { return std::make_shared<Escape>(*this); }

    void Initialize(const Context& context) override;
    float CalculateUtility(const Context& context) const override;
    void Enter(const Context& context) override;
    void Execute(const Context& context, float deltaTime) override;

private:
    float escapeTime = 3;
    float speed = 1;
    Engine::Ref<PlayerSensor> _sensor;
    float _escapeTimer = 0;
};

} // namespace CodeBase::Ai::Actions
