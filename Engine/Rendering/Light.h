#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

struct Lamp;

/// A lamp that shines all round.
class Light : public Component {
public:
    Lamp AsLamp() const;

private:
    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnDrawDebug() override;

    Color color{1, 0.76f, 0.46f};
    float intensity = 1;
    float range = 6;
};

} // namespace Engine
