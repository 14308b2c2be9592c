#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "race/AI/AISpeedRanges.h"
#include "race/AI/RangedAIIntelligenceSO.h"

namespace race {

// Speed ranges in force over a stretch of the race.
struct ProgressSpeed : AISpeedRanges {
    engine::Vector2 m_ProgressActive{0.0f, 1.0f};  // from, to: shares of the race, both included
};

// A brain whose speed ranges follow the race progress. The active entry is shared by every car holding
// the brain: the last progress reported chose it.
class ProgressAIIntelligenceSO : public RangedAIIntelligenceSO {
public:
    using RangedAIIntelligenceSO::RangedAIIntelligenceSO;

    // The first entry whose window holds the progress becomes active; with none the active one stays.
    void UpdateProgress(float progress) override;
    int32_t CurrentProgressSpeedIndex() const { return _currentProgressSpeedIndex; }

    std::vector<ProgressSpeed> m_ProgressSpeed;  // set in the asset

protected:
    // The active entry; the default ranges while there is none.
    const AISpeedRanges& Speed() const override;

private:
    int32_t _currentProgressSpeedIndex = 0;  // the active entry
};

}  // namespace race
