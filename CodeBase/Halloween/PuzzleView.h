#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace CodeBase::Halloween {

/// The picture that fills in piece by piece.
class PuzzleView : public SharedUI::UiPanel {
public:
    /// It comes and goes with the panel that it lies in.
    void Show() override {}
    void SetPart(int partIndex);
    bool HasPart(int partIndex) const { return partIndex >= 0 && partIndex < std::ssize(parts); }

private:
    void Describe(Engine::Fields& fields) override;

    std::vector<Engine::Ref<Engine::SceneObject>> parts;
};

} // namespace CodeBase::Halloween
