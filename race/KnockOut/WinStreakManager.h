#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Slider.h"

namespace state {
class FeatureDataSO;
class IOpenPopupReward;
class KnockOutData;
}  // namespace state

namespace race {

class WinStreakHelper;

// The knock-out win-streak bar with its three milestone chests; a reached chest opens into the reward
// screen. Loading overlay 0 shields the bar's animations from taps.
class WinStreakManager : public engine::Component {
public:
    enum class ChestStatus { NonClaim = 0, Clam = 1, Claimed = 2 };

    struct ChestGraphic {
        engine::Ref<engine::GameObject> chest;   // the closed chest
        engine::Ref<engine::GameObject> check;   // the mark of an opened chest
        engine::Ref<engine::Animator> animator;  // "open" and "idle"
        ChestStatus status = ChestStatus::NonClaim;
    };

    static constexpr int32_t kMaxPoint = 10;
    static constexpr float kTweenSeconds = 0.35f;
    static constexpr float kIdleDelay = 1.2f;
    static constexpr int32_t kOverlay = 0;
    static constexpr std::array<float, 3> kIdleStart{0.6f, 0.4f, 0.2f};

    static int32_t OpenHash();
    static int32_t IdleHash();

    // Slider value for a streak of 0 to 10.
    const std::array<float, kMaxPoint + 1> PROGRESS_VALUE{0.0f,   0.057f, 0.212f, 0.286f, 0.36f, 0.528f,
                                                          0.595f, 0.622f, 0.69f,  0.771f, 1.0f};

    void UpdateCurrentContent();
    // The bar one win behind, before the win is played forward.
    void UpdateDelayContent();
    void AnimationToCurrentContent();
    void UpdateChest(int32_t rewarded, int32_t point);
    void UpdateProgress(int32_t point);
    void UpdateGraphic();
    void ChestIdle();
    // Opens the first reached chest, if any.
    void Claim();
    void OnRefocus() { UpdateGraphic(); }

    // ------------------------------------------------------------------ bound in the template
    void OnClaimAnimationCompleted(int32_t index);
    void OnClickChest(int32_t index);

    // ------------------------------------------------------------------ set in the template
    state::FeatureDataSO* featureData = nullptr;
    engine::Ref<engine::Slider> progress;
    engine::Ref<WinStreakHelper> helper;
    state::IOpenPopupReward* openPopupReward = nullptr;
    std::array<ChestGraphic, 3> chest;

private:
    state::KnockOutData* KnockOut() const;
    // The saved streak and opened chests; zeros without a record.
    void CurrentProgress(int32_t& point, int32_t& rewarded) const;
    static int32_t ClampedPoint(int32_t point);
    engine::Routine IEChestIdle();

    engine::Coroutine m_IdleRoutine;  // the pending idle start
};

}  // namespace race
