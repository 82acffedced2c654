#pragma once

#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::Anomaly {

class AnomalyTrigger;

/// Adds the scene's anomalies and their system to the scope.
class AnomalyRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<AnomalyTrigger> triggers;
};

} // namespace CodeBase::Anomaly
