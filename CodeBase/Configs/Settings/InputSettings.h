#pragma once

#include "CodeBase/SaveLoad/ISavedData.h"

namespace Engine {
class Fields;
}

namespace CodeBase::Configs {

struct InputSettings : SaveLoad::ISettingsData {
    static constexpr char InternalKey[] = "InputSettings";

    float lookSensX = 10;
    /// The ends of the sensitivity slider.
    float minSens = 5;
    float maxSens = 15;
    bool cameraDumping = false;

    std::string Key() const override { return InternalKey; }
    void ListFields(SaveLoad::RecordFields& fields) override;
    void Describe(Engine::Fields& fields);
    /// Replaces stored values that nobody could play with, or correct with the slider.
    void KeepPlayable();
};

} // namespace CodeBase::Configs
