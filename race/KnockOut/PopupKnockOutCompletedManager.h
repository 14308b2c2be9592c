/*
 * Holds the popup's reward amounts, timings, template references and the state that links its
 * handlers. The handlers are separate entry points for animations and buttons, so they pass
 * information on through the state members: the tap stage, the chosen LED offer, the pending cash
 * updates and the wish to close on refocus. OnActiveWithData has to run before them, because it
 * sets the result they read.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/Motion/MotionContainer.h"
#include "core/Seams/ITapToContinue.h"
#include "core/Seams/UiUpdateKey.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/render/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"
#include "race/GamePlay/LevelCompletedActiveData.h"

namespace state {
class FeatureDataSO;
class IGetRewardLed;
class IIncreaseCash;
class IOpenPopupReward;
class IPlayerInfo;
class IUnlockLed;
class VehicleLedDataSO;
}  // namespace state

namespace race {

class KnockOutFinishLeaderboard;
class WinStreakManager;

// The knock-out result popup: a win pays cash and plays the streak bar forward, a loss offers a retry for
// an advert; then an LED kit (or cash) is offered. Every way out continues the end-of-race chain.
class PopupKnockOutCompletedManager : public Travion::TravionUICanvasWithAnimation {
public:
    // Offered when GetLed finds no LED kit; the same constant is shown in cashAmount and paid by
    // RewardLed.
    static constexpr int32_t LEDCashReward = 450;
    // Both written into rewardText and paid in OnAnimationCompleted, so the two amounts agree.
    static constexpr int32_t WinCashReward = 300;
    static constexpr float kFadeSeconds = 0.333f;
    static constexpr float kSlideSeconds = 0.5f;
    // Limit for the cash sprite; an LED kit's graphic is set without it.
    static constexpr float kCashMaxSize = 275.0f;
    static constexpr int32_t kOverlay = 0;

    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnReFocus() override;
    // Empty on purpose of behaviour: the back key does not close the popup, which leaves through
    // its own buttons or a refocus.
    void OnKeyBack() override {}

    // ------------------------------------------------------------------ bound in the template
    void OnAnimationCompleted();
    void OnAnimationCupCompleted();
    void ActiveUIUpdateKey();
    void OnClickTapToContinue();
    void OnClickClaimLed();
    void OnClickSkipButton();
    void OnClickResetLevel();

    // ------------------------------------------------------------------ set in the template
    state::FeatureDataSO* featureData = nullptr;
    engine::Ref<engine::Image> cupImage;
    engine::Ref<engine::Sprite> winCupSprite;
    engine::Ref<engine::Sprite> loseCupSprite;
    engine::Ref<engine::LocalizeStringEvent> titleLabel;
    engine::Ref<WinStreakManager> winStreakManager;
    engine::Ref<KnockOutFinishLeaderboard> leaderboard;
    engine::Ref<engine::Text> rewardText;  // its own text is a format with {0}
    state::IPlayerInfo* playerInfo = nullptr;
    core::ITapToContinue* tapToContinue = nullptr;
    engine::Ref<engine::GameObject> attachMotion;  // the cash fly
    engine::Ref<engine::RectTransform> unlockLedView;
    engine::Ref<engine::Animation> showAnimation;
    engine::Ref<engine::Image> ledImage;
    engine::Ref<engine::GameObject> claimFreeButton;
    state::IGetRewardLed* getRewardLed = nullptr;
    state::IUnlockLed* unlockLed = nullptr;
    state::IIncreaseCash* rewardCash = nullptr;
    state::IOpenPopupReward* openPopupReward = nullptr;
    engine::Ref<engine::Sprite> cashSprite;
    engine::Ref<engine::Text> cashAmount;
    engine::Ref<engine::GameObject> animationCup;

    // ------------------------------------------------------------------ state
    LevelCompletedActiveData activeData;
    // False until the first tap opens the LED offer; once true, a tap releases the popup.
    bool tapToContinueReleaseCanvas = false;
    // Null means that the offer is cash.
    state::VehicleLedDataSO* ledReward = nullptr;
    // True makes the claim free; false sends it through an advert.
    bool isFirstReward = false;
    // Set by RewardLed and cleared by the next refocus, which then releases the popup.
    bool closeOnReFocus = false;
    // Filled by the win payment and emptied by ActiveUIUpdateKey.
    std::vector<core::UiUpdateKey> uiUpdateKey;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateLoseUI();
    void UpdateWinUI();
    void PlayShowClip();
    void GetLed();
    void RewardLed();
    void ShowRewardAds(std::function<void()> reward, const char* placement);
    void Release();
};

}  // namespace race
