#pragma once

#include "CodeBase/SharedUI/CounterPanel.h"

namespace CodeBase::Winter {

/// Pops up with the winter count.
class WinterView : public SharedUI::CounterPanel {
public:
    void ShowCounter(int maxCount, int currentCount) { PopUp(currentCount, maxCount); }
};

} // namespace CodeBase::Winter
