#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/AudioSystem/AudioCueProperties.h"
#include "core/Motion/Attach/MultiAttachMotion.h"
#include "core/Motion/Attach/SingleAttachMotion.h"
#include "core/Seams/UiUpdateKey.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "core/TweenAnimation/TweenAnimation.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "race/Results/RankViewItem.h"

namespace state {
class GameInfoDataSO;
}

namespace race {

class CountryDataSO;
class GamePlayManager;

// The results ranking's climb: the player's row starts last and rises one place per step while the rows
// it passes slide down, then the finish view pops and the coins fly by place; it releases the screen
// four seconds later, or at once on the second tap.
class AnimationLevelComplete : public core::TweenAnimation {
public:
    using GetReward = std::function<std::vector<core::UiUpdateKey>()>;

    static constexpr float kFinishScaleSeconds = 0.333f;
    static constexpr float kCloseDelay = 4.0f;
    static constexpr float kCountUpSeconds = 0.25f;
    static constexpr int32_t kTapsToClose = 2;

    // Coins flying for a place: 6, 5, 5, 4, 4, then 3.
    static int32_t CoinCount(int32_t playerIndex);

    void OnEnable() override;
    void OnDisable() override;

    // The rows from the race's roster without the player's place, then the player's row last.
    void LoadData(GamePlayManager* manager, GetReward getReward, engine::Transform* keyTarget);
    // Plays the climb and credits the reward; the counters wait for the coins.
    void OnShow();
    engine::Tween Execute() override;
    void OnRankUp();
    void OnAnimationCompleted();

    // ------------------------------------------------------------------ bound in the template
    void OnClick_TapToContinue();
    // The coins reached the counter: once per show.
    void ActiveUIUpdateKey();

    // ------------------------------------------------------------------ set in the template
    state::GameInfoDataSO* m_GameInfoData = nullptr;    // the player's name
    CountryDataSO* countryData = nullptr;               // the player's flag
    std::vector<engine::Ref<RankViewItem>> m_RankItem;  // the other cars' rows
    engine::Ref<RankViewItem> m_Player;                 // the player's row
    std::vector<float> m_PlayerRankPos;                 // the player row's anchored y by place
    float m_StartTime = 0.0f;                           // the climb's start in the sequence
    float m_DurationOnStep = 0.0f;                      // seconds per place
    engine::AnimationCurve m_EaseOnStep;                // the passed rows' slide
    engine::AnimationCurve m_EaseOnStepPlayer;          // the player row's rise
    float m_TimeScale = 0.0f;                           // seconds of the player row's pop
    engine::Vector3 m_ScaleSize{1, 1, 1};               // scale of the pop
    engine::Ref<core::TapToContinueAnimation> m_TapToContinue;
    engine::Ref<engine::Transform> m_FinishView;           // pops in after the climb
    engine::Ref<engine::GameObject> m_EffectCup;           // shown as the coins land
    std::vector<engine::Ref<engine::Sprite>> m_CupSprite;  // cups of places 1 to 8
    engine::Ref<engine::Image> m_RankImage;                // the cup
    engine::Ref<core::SingleAttachMotion> m_RewardKeyAnimation;
    engine::Ref<core::MultiAttachMotion> m_RewardCashAnimation;
    core::AudioCueProperties m_FireBallAudio;  // played as the coins land
    engine::Ref<engine::Image> m_KeyImage;     // shown with a key target

    // ------------------------------------------------------------------ state
    int32_t m_PlayerIndex = 0;                      // the player's place - 1
    engine::Sequence m_Sequence;                    // the running climb
    std::vector<core::UiUpdateKey> m_UiUpdateKeys;  // the reward's counter updates
    GetReward m_GetReward;                          // credits the reward
    bool m_ActiveEffect = true;                     // the coins have not landed in this show
    engine::Ref<engine::Transform> m_KeyTarget;     // where a key flies; none in every race
    int32_t m_ClickCount = 0;                       // taps in this show

private:
    void StartFlyIns();
    void SetCup(int32_t rank);
};

}  // namespace race
