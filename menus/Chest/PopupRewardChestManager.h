#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/RewardAnimation/RewardCashItemAnimation.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"

namespace state {
class EconomicEventChannelSO;
class FeatureDataSO;
class FinanceDataSO;
class GameInfoDataSO;
class PlayerVehicle;
class VehicleColorDataSO;
}  // namespace state

namespace race {
class GamePlayManager;
}

namespace menus {

// The reward chests after a race: six chests, one of them (drawn at random) holding a paint colour for the
// race car and the others the segment's cash amounts in shuffled order. The first open is free, each later
// one costs a rewarded advert. The popup closes 4 s after the last chest or on the tap-to-continue, and its
// release continues the end-of-race chain. The very first chest ever holds the colour, whichever is tapped.
class PopupRewardChestManager : public Travion::TravionUICanvasWithAnimation {
public:
    static constexpr int32_t kChestCount = 6;
    static constexpr float kCloseDelay = 4.0f;          // scaled seconds from the last chest to the close
    static constexpr float kIdleStep = 0.1f;            // idle offset between neighbouring chests
    static constexpr float kPrizeRevealSeconds = 0.5f;  // the prize's pop-in
    static constexpr engine::Vector2 kOpenPosition{-5.5f, -30.0f};  // where an opening chest stands
    static constexpr int kShieldOverlay = 0;                        // the loading overlay that shields input

    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnReFocus() override;
    void OnKeyBack() override {}
    void OnDestroy() override;

    // ------------------------------------------------------------------ bound in the template
    void OnClick_OpenChest(int32_t id);
    // The end of a chest's "open" state.
    void OnOpenChestComplete();
    void OnClick_ClosedCanvas();
    // The cash fly's coins have landed.
    void OnCashAnimationCompleted();

    // ------------------------------------------------------------------ set in the template
    engine::Ref<core::SmoothFeedbacks> showAnimation;
    engine::Ref<core::SmoothFeedbacks> hideAnimation;
    state::FeatureDataSO* featureData = nullptr;                      // the chest tutorial flag
    state::FinanceDataSO* m_FinanceData = nullptr;                    // the wallet
    state::EconomicEventChannelSO* m_EconomicEventChannel = nullptr;  // the colour pick and unlock
    state::GameInfoDataSO* m_GameInfoData = nullptr;                  // the segment's amounts
    engine::Ref<core::RewardCashItemAnimation> m_AnimationCash;       // the cash fly
    engine::Ref<core::TapToContinueAnimation> m_TapToContinue;
    state::PlayerVehicle* _playerVehicle = nullptr;                             // the race body
    engine::Ref<engine::Image> m_SpecialPrizeButtonImage;                       // the prize preview
    engine::Ref<engine::Image> m_SpecialPrizeRewardImage;                       // the revealed prize
    engine::Ref<engine::GameObject> m_SpecialPrize;                             // the revealed-prize object
    std::array<engine::Ref<engine::GameObject>, kChestCount> m_ViewFreeButton;  // "free" marks on the buttons
    std::array<engine::Ref<engine::Animator>, kChestCount> m_AnimatorChest;     // one per chest

    // ------------------------------------------------------------------ run time
    engine::Ref<race::GamePlayManager> m_Manager;   // the director whose chain goes on at the release
    bool isFirstReward = false;                     // no car owns a non-special colour yet
    bool m_GetFree = false;                         // the free open has been used
    int32_t m_CurrentCountChest = 0;                // chests still closed
    int32_t m_IndexBest = 0;                        // the chest with the prize
    int32_t m_IdTap = 0;                            // the chest being opened
    std::vector<int32_t> m_RandomCashAmount;        // chest i pays entry i
    state::VehicleColorDataSO* m_Reward = nullptr;  // the prize colour, or none
    bool isClosed = false;                          // the release has been asked for

protected:
    void OnShow() override;
    void OnHide() override;

private:
    // The segment's amounts; the defaults, logged, when it holds fewer than six.
    std::vector<int32_t> ChestAmounts() const;
    // Plays the chest's open behind the shield, once per chest.
    void OnOpen(int32_t id);
    // The colour with the garage opened on it, or the table's first amount without one.
    void OpenBestChest();
    // Pops the prize in; onCompleted grants it when the reveal ends.
    void RewardItem(std::function<void()> onCompleted);
    // Credits the amount and flies it to the cash counter.
    void RewardCash(int32_t amount);
    // The way out, once the free open is used.
    void ShowTapToContinue();
    // With every chest open, closes the popup after the delay.
    void Next();
    engine::Routine IEClose();

    std::vector<int32_t> m_ChestAmount;        // the segment's table, unshuffled
    std::array<bool, kChestCount> m_Opened{};  // chests already opened
};

}  // namespace menus
