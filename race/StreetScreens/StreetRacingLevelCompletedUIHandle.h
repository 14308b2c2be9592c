#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "core/References/InterfaceReference.h"
#include "core/Seams/UiUpdateKey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"
#include "race/StreetMap/StreetRacingCompletedData.h"

namespace core {
class LocalizedTextComponent;
class MultiAttachMotion;
class TapToContinueAnimation;
}  // namespace core

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace state {
class IIncreaseCash;
class IStreetRacingCompleted;
}  // namespace state

namespace race {

class GamePlayModeManagerSO;

// The street race's result: the distance, the coins plus the win bonus counted up and credited on a win,
// a doubling by rewarded advert, and the way back to the level races.
class StreetRacingLevelCompletedUIHandle : public Travion::TravionUICanvasWithAnimation {
public:
    static constexpr int32_t kCountRewardCash = 200;  // the win bonus
    static constexpr float kAutoNextSeconds = 15.0f;  // the popup moves on by itself
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kHideDelay = 0.15f;
    static constexpr float kCountTime = 0.3f;  // each count-up
    static constexpr float kLostScaleTime = 0.15f;
    static constexpr float kCounterUpdateTime = 0.25f;
    static constexpr float kTapDelay = 0.1f;  // real seconds after the counts before taps count
    static constexpr int32_t kFlyingCoins = 6;
    static constexpr const char* kPlacement = "street_racing_completed";
    static constexpr const char* kGroup = "level";
    static constexpr const char* kDoublePlacement = "street_racing_x2";

    // A count text: the value rounded, then the coin sprite.
    static std::string CountText(float value);

    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnKeyBack() override {}
    void OnDestroy() override;

    void OnClick_ClaimX2();
    void OnClick_TapToContinue() { Next(); }
    // The reward fly arrived: the counters move, once per credit.
    void ActiveUIUpdateKey();
    // Back to the default mode and on with the end-of-race chain; once.
    void Next();
    // Next, 15 s after the popup opened, once no rewarded advert is showing.
    engine::Routine IENext();

    const StreetRacingCompletedData& SendData() const { return sendData; }
    float TotalKm() const { return totalKm; }
    bool CanClickX2() const { return canClickX2; }

    // ------------------------------------------------------------------ set in the editor
    engine::Ref<engine::CanvasGroup> parentCanvas;
    core::InterfaceReference<state::IIncreaseCash> increaseCash;  // the wallet
    core::InterfaceReference<state::IStreetRacingCompleted> levelCompleted;  // the street record
    engine::Ref<GamePlayModeManagerSO> gamePlayMode;
    engine::Ref<core::LocalizedTextComponent> distanceDrivenText;  // variable "amount"
    engine::Ref<engine::Transform> finishLabel;
    engine::Ref<engine::Image> mapGraphic;
    engine::Ref<engine::GameObject> fireWork;
    engine::Ref<core::MultiAttachMotion> rewardMotion;
    engine::Ref<engine::GameObject> rewardCashView;
    engine::Ref<engine::GameObject> bonusCashView;
    engine::Ref<engine::GameObject> totalCashView;
    engine::Ref<engine::Text> countCashView;
    engine::Ref<engine::Text> countBonusView;
    engine::Ref<engine::Text> textTotalCashView;
    engine::Ref<engine::GameObject> buttonClaim;  // the doubling
    engine::Ref<core::TapToContinueAnimation> tapToContinue;
    engine::Ref<core::LocalizedTextComponent> finishTitle;
    engine::Ref<core::LocalizedTextComponent> tapToContinueText;
    engine::Ref<engine::Transform> textLost;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void ShowCompleted();
    void Credit();
    void PlayRewardFly();

    StreetRacingCompletedData sendData;
    engine::Sequence showAnimation;
    bool activeEffect = true;                    // the reward fly has not landed for the last credit
    std::vector<core::UiUpdateKey> uiUpdateKey;  // the last credit's counter updates
    bool canClickX2 = false;
    float totalKm = 0.0f;
    bool isNext = false;
};

}  // namespace race
