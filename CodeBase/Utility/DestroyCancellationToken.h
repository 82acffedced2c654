#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Utility {

/// A token that is cancelled when this component is destroyed.
class DestroyCancellationToken : public Engine::Component {
public:
    const Engine::CancellationToken& Token() const { return _token; }
    operator Engine::CancellationToken() const { return _token; }

private:
    void OnCreate() override { _token = Engine::CancellationToken(Life()); }

    Engine::CancellationToken _token;
};

} // namespace CodeBase::Utility
