#pragma once

#include "race/AI/AISpeedRanges.h"
#include "race/AI/RangedAIIntelligenceSO.h"

namespace race {

// A brain with fixed speed ranges.
class SimpleAIIntelligenceSO : public RangedAIIntelligenceSO, public AISpeedRanges {
public:
    using RangedAIIntelligenceSO::RangedAIIntelligenceSO;

    void UpdateProgress(float) override {}

protected:
    const AISpeedRanges& Speed() const override { return *this; }
};

}  // namespace race
