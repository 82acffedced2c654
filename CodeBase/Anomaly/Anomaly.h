#pragma once

#include "CodeBase/Anomaly/AnomalyTrigger.h"

namespace CodeBase::Anomaly {

/// Something that should not be there: an anomaly while its object is switched on.
class Anomaly : public AnomalyTrigger {
private:
    void OnSwitchedOn() override { SetIsActivated(true); }
    void OnSwitchedOff() override { SetIsActivated(false); }
};

} // namespace CodeBase::Anomaly
