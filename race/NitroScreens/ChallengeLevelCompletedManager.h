#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/AudioSystem/AudioCueProperties.h"
#include "core/Motion/Attach/MultiAttachMotion.h"
#include "core/Motion/CanvasMotion.h"
#include "core/Seams/UiUpdateKey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"
#include "race/NitroScreens/ChallengeLevelCompletedItem.h"
#include "state/NitroBoost/BoostNitroGamePlayData.h"

namespace state {
class FinanceDataSO;
class GameInfoDataSO;
class GamePlayDataSO;
}  // namespace state

namespace race {

class CountryDataSO;
class GamePlayManager;
class GamePlayModeManagerSO;

// The nitro heat's result screen: the ranking with the knocked-out drivers stamped, cash by heat and
// rank, and the tournament record moved on by the heat. Its release continues the end-of-race chain, or
// opens the lose popup after a first knock-out.
class ChallengeLevelCompletedManager : public Travion::TravionUICanvasWithAnimation {
public:
    // What the heat's result did to the tournament.
    struct HeatOutcome {
        bool isPlayerLose = false;       // knocked out in heat 0
        int32_t currentIndexBackup = 0;  // heat index before the update
        bool nextLevel = false;          // the final heat is done: the tournament was won
        bool nextLost = false;           // a continue had already been used
    };

    static constexpr int32_t kCarsGoingOn = 4;       // of heat 0
    static constexpr int32_t kRows = 8;
    static constexpr int32_t kCoins = 6;
    static constexpr float kStampStep = 0.2f;        // between two stamps
    static constexpr float kCashAfterStamps = 0.95f;
    static constexpr float kCashWithoutStamps = 0.7f;
    static constexpr float kFinishScaleSeconds = 0.333f;
    static constexpr float kCloseDelay = 3.0f;
    static constexpr float kCountUpSeconds = 0.25f;
    static constexpr const char* kPlacement = "level_completed_nitro";
    static constexpr const char* kGroup = "level";

    // Cash for a rank in a heat.
    static int32_t GetReward(int32_t heatIndex, int32_t rank);
    // Moves the saved record on after the player finished the current heat at `rank`.
    static HeatOutcome MoveRecordOn(state::BoostNitroGamePlayData& record, int32_t rank);

    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnKeyBack() override {}
    void OnDestroy() override;

    // ------------------------------------------------------------------ bound in the template
    void OnClick_TapToContinue();
    // The coins reached the counter: once per show.
    void ActiveUIUpdateKey();
    void OnClick_TapToClaim();

    // ------------------------------------------------------------------ set in the template
    state::FinanceDataSO* m_FinanceData = nullptr;
    GamePlayModeManagerSO* _gamePlayModeManager = nullptr;
    state::GamePlayDataSO* m_GamePlayData = nullptr;
    state::GameInfoDataSO* m_GameInfoData = nullptr;  // the player's name
    CountryDataSO* m_CountryData = nullptr;           // the player's flag
    engine::Ref<engine::LocalizeStringEvent> m_RewardText;  // the cash in the variable "amount"
    std::shared_ptr<core::CanvasMotion::CanvasFadeMotion> m_ShowMotion;  // in on show, out on hide
    std::vector<engine::Ref<ChallengeLevelCompletedItem>> m_RankItem;   // row 0 is the player's
    std::vector<float> m_PlayerRankPos;                                 // anchored y of a row by rank
    float m_StartTime = 0.0f;                                           // the first stamp in the sequence
    engine::Ref<engine::GameObject> m_EffectCup;                        // shown as the coins land
    engine::Ref<core::MultiAttachMotion> m_RewardCashAnimation;         // the cash fly
    core::AudioCueProperties m_FireBallAudio;                           // played as the coins land
    ChallengeLevelCompletedItem::Sprites m_RankSprite;                  // medals of ranks 1 to 3
    engine::Ref<engine::Transform> m_FinishView;                        // pops in with the cash

    // ------------------------------------------------------------------ state
    int32_t m_PlayerIndex = 0;                       // the player's rank - 1
    std::vector<state::BotInfo2> aiInfo;             // the heat's bots, taken before the record moved on
    int32_t m_CurrentActiveCar = 0;                  // cars of the heat
    engine::Sequence m_Sequence;                     // the running result sequence
    std::function<std::vector<core::UiUpdateKey>()> m_GetReward;  // credits the heat's cash
    std::vector<core::UiUpdateKey> m_UiUpdateKeys;   // the credit's counter updates
    bool m_ActiveEffect = true;                      // the coins have not landed in this show
    bool m_IsPlayerLose = false;
    int32_t m_CurrentIndexBackup = 0;
    bool m_NextLevel = false;
    bool m_NextLost = false;
    bool m_IgnoreHandleComplete = false;             // the release opens the lose popup instead
    int32_t m_ClickCount = 0;                        // taps since the show motion ended

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void SetUpRows(GamePlayManager& director, int32_t playerRank);
    float RowHeight(int32_t rank) const;
    ChallengeLevelCompletedItem* Row(int32_t index) const;
    ChallengeLevelCompletedItem* RowOfRank(int32_t rank) const;
    void PlaySequence();
    void StartCashFly();
    void OnSequenceCompleted();
    void Release();

    engine::Ref<GamePlayManager> m_Manager;
};

}  // namespace race
