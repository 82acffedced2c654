#pragma once

#include "CodeBase/Halloween/PuzzleView.h"
#include "CodeBase/SharedUI/CounterPanel.h"

namespace CodeBase::Halloween {

/// Pops up with the picture so far and the number of pieces found.
class HalloweenView : public SharedUI::CounterPanel {
public:
    void AddNewPart(int partIndex, int maxCount);
    bool HasPart(int partIndex) const { return puzzleView->HasPart(partIndex); }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<PuzzleView> puzzleView;
    int _currentParts = 0;
};

} // namespace CodeBase::Halloween
