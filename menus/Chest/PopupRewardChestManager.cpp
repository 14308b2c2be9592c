/*
 * Runs the chest popup. Opening it deals the shuffled cash amounts and draws the best chest; then
 * the first tap opens a chest for nothing and later taps go through a rewarded advert. OnOpen
 * raises the shield overlay and plays the chest, OnOpenChestComplete chooses between colour and
 * cash, and the shield comes down once the reward has been shown. After the last chest, Next
 * closes the popup with a delay, and its release lets the race manager continue.
 */
#include "menus/Chest/PopupRewardChestManager.h"

#include <string>
#include <utility>

#include "core/Extensions/CollectionUtil.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/PopupRewardChestElement.h"
#include "flow/Runtime/GameCommand.h"
#include "race/GamePlay/GamePlayManager.h"
#include "services/KestrunTracking/OPEN_CHEST.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Vehicle/VehicleColorDataSO.h"

namespace menus {
namespace {

using Self = engine::Ref<PopupRewardChestManager>;

const int32_t kIdleHash = engine::Animator::StringToHash("idle");
const int32_t kOpenHash = engine::Animator::StringToHash("open");

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

// The chests index this list directly, so a segment with too few amounts is refused as a whole and
// a default-built record supplies them. Having no segment at all takes the same fallback without
// an error.
std::vector<int32_t> PopupRewardChestManager::ChestAmounts() const {
    const state::GameInfoData* info = m_GameInfoData ? m_GameInfoData->Data().get() : nullptr;
    const state::UserSegmentationData* segment = info ? info->UserSegmentData().get() : nullptr;
    if (segment && segment->RewardChestAmount.size() >= kChestCount) return segment->RewardChestAmount;
    if (segment)
        engine::Debug::LogError("The segment's chest amounts hold " +
                                    std::to_string(segment->RewardChestAmount.size()) +
                                    " entries, fewer than six; the default amounts are used",
                                this);
    return state::UserSegmentationData().RewardChestAmount;
}

void PopupRewardChestManager::OnActiveWithData(const std::any& data) {
    m_GetFree = false;
    Kestrun::Tracking::OPEN_CHEST::OPEN_POPUP();
    // Data of another type leaves the manager null, and OnRelease then has nobody to notify.
    m_Manager = Convert<race::GamePlayManager*>(data).value_or(nullptr);
    m_CurrentCountChest = kChestCount;
    m_ChestAmount = ChestAmounts();
    // Only the copy is shuffled, and chest i pays entry i of it. m_ChestAmount keeps its order
    // because OpenBestChest pays its first entry.
    m_RandomCashAmount = m_ChestAmount;
    core::RandomUtil::Shuffle(m_RandomCashAmount);
    // Drawn before any tap, but replaced by the first opened chest when a first reward is due.
    m_IndexBest = engine::Random::Range(0, kChestCount);
    const state::EconomicDataSO* economy =
        m_EconomicEventChannel ? m_EconomicEventChannel->Economic() : nullptr;
    const state::RewardPick<state::VehicleColorDataSO> pick =
        economy ? economy->GetRewardChest(_playerVehicle ? _playerVehicle->GetGamePlayBody() : nullptr)
                : state::RewardPick<state::VehicleColorDataSO>{};
    m_Reward = pick.item;
    isFirstReward = pick.isFirstReward;
    // Each chest starts its idle animation at another offset, so they do not move in unison: with
    // six chests, chest 0 starts at 6 * kIdleStep and chest 5 at 1 * kIdleStep.
    for (int32_t i = 0; i < kChestCount; ++i)
        if (engine::Animator* chest = m_AnimatorChest[static_cast<size_t>(i)].Get())
            chest->Play(kIdleHash, 0, static_cast<float>(kChestCount - i) * kIdleStep);
    if (m_Reward) {
        for (const engine::Ref<engine::Image>& image : {m_SpecialPrizeButtonImage, m_SpecialPrizeRewardImage})
            if (engine::Image* shown = image.Get()) shown->SetSprite(m_Reward->graphic);
    }
}

void PopupRewardChestManager::OnShow() {
    Travion::GameCommand::LoadingOn(kShieldOverlay);
    const Self self(this);
    // The shield is lowered before the popup is looked up, so it comes down even when the popup is
    // already gone.
    auto shown = [self] {
        Travion::GameCommand::LoadingOff(kShieldOverlay);
        if (PopupRewardChestManager* popup = self.Get()) popup->OnShowCompleted();
    };
    if (core::SmoothFeedbacks* show = showAnimation.Get()) {
        show->Execute(std::move(shown));
    } else {
        shown();
    }
}

void PopupRewardChestManager::OnHide() {
    const Self self(this);
    if (core::SmoothFeedbacks* hide = hideAnimation.Get()) {
        hide->Execute([self] {
            if (PopupRewardChestManager* popup = self.Get()) popup->OnHideCompleted();
        });
    } else {
        OnHideCompleted();
    }
}

void PopupRewardChestManager::OnClick_OpenChest(int32_t id) {
    if (id < 0 || id >= kChestCount) {
        engine::Debug::LogError("No reward chest " + std::to_string(id), this);
        return;
    }
    m_IdTap = id;
    // m_GetFree is true once the free chest has been used; from then on an opening has to come
    // from the advert's callback.
    if (m_GetFree) {
        Kestrun::Tracking::OPEN_CHEST::REWARD_CHEST(true);
        core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
        if (!ads) return;
        // The id is captured because m_IdTap may name another chest by the time the advert ends.
        ads->ShowRewardAds(
            [self = Self(this), id] {
                if (PopupRewardChestManager* popup = self.Get()) popup->OnOpen(id);
            },
            "rw_OpenChest");
        return;
    }
    // Spent before the chest opens, so a quick second tap already takes the advert path.
    m_GetFree = true;
    for (const engine::Ref<engine::GameObject>& mark : m_ViewFreeButton) SetShown(mark, false);
    Kestrun::Tracking::OPEN_CHEST::REWARD_CHEST(false);
    OnOpen(id);
}

void PopupRewardChestManager::OnOpen(int32_t id) {
    // Two adverts asked for the same chest must not open it twice.
    if (isClosed || m_Opened[static_cast<size_t>(id)]) return;
    m_Opened[static_cast<size_t>(id)] = true;
    // Set again because a later tap may have changed it during an advert, and OnOpenChestComplete
    // learns the chest only from this field.
    m_IdTap = id;
    // Stays up until the reward ends: RewardItem lowers it after the reveal,
    // OnCashAnimationCompleted after the cash.
    Travion::GameCommand::LoadingOn(kShieldOverlay);
    if (core::TapToContinueAnimation* tap = m_TapToContinue.Get()) tap->Hide();
    if (engine::GameObject* mark = m_ViewFreeButton[static_cast<size_t>(id)].Get())
        if (engine::Transform* button = mark->transform()->parent()) button->gameObject()->SetActive(false);
    SetShown(m_SpecialPrize, false);
    engine::Animator* chest = m_AnimatorChest[static_cast<size_t>(id)].Get();
    // No animation means no end of one to wait for, so the completion step runs at once. With an
    // animator, that step has to be called when the open animation ends.
    if (!chest) {
        OnOpenChestComplete();
        return;
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(chest->transform()))
        rect->SetAnchoredPosition(kOpenPosition);
    chest->Play(kOpenHash, 0);
}

void PopupRewardChestManager::OnOpenChestComplete() {
    // Counted before any reward because Next tests the number left: the last chest takes it from 1
    // to 0, which lets Next close the popup.
    --m_CurrentCountChest;
    // With no colour left the first chest pays cash like any other.
    if (isFirstReward && m_Reward) {
        // Makes the opened chest the best one, so the index drawn at the start cannot give the
        // colour a second time.
        m_IndexBest = m_IdTap;
        if (state::RewardChestData* tutorial = featureData ? featureData->RewardChest() : nullptr)
            tutorial->needShowTutorial = true;
        isFirstReward = false;
        // Next is not needed on this path: it is taken only by the first opening, when other
        // chests remain.
        RewardItem([hub = m_EconomicEventChannel, color = m_Reward,
                    body = _playerVehicle ? _playerVehicle->GetGamePlayBody() : nullptr] {
            if (hub) hub->UnlockColor(color, body, false);
        });
        return;
    }
    // The first opening clears this whatever it pays, so no later chest can take the branch above.
    isFirstReward = false;
    if (m_IdTap == m_IndexBest) {
        OpenBestChest();
        return;
    }
    // Called before the payment, so after the last chest the closing delay runs alongside the cash
    // animation.
    Next();
    RewardCash(m_RandomCashAmount[static_cast<size_t>(m_IdTap)]);
}

void PopupRewardChestManager::OpenBestChest() {
    // With no colour to give, the best chest pays the first unshuffled amount instead of its own
    // shuffled one.
    if (!m_Reward) {
        Next();
        RewardCash(m_ChestAmount.front());
        return;
    }
    state::VehicleBodyDataSO* body = _playerVehicle ? _playerVehicle->GetGamePlayBody() : nullptr;
    RewardItem([self = Self(this), hub = m_EconomicEventChannel, color = m_Reward, body] {
        // The garage opens on the colour and the popup goes on when it is on top again; without a
        // garage to return from, it goes on at once.
        const bool shown = hub && hub->UnlockColor(color, body, true);
        if (PopupRewardChestManager* popup = self.Get(); popup && !shown) popup->Next();
    });
}

void PopupRewardChestManager::RewardItem(std::function<void()> onCompleted) {
    // The shield stays up and the way out hidden until the prize is granted at the end of its reveal.
    auto revealed = [self = Self(this), onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
        Travion::GameCommand::LoadingOff(kShieldOverlay);
        if (PopupRewardChestManager* popup = self.Get()) popup->ShowTapToContinue();
    };
    engine::GameObject* prize = m_SpecialPrize.Get();
    if (!prize) {
        revealed();
        return;
    }
    prize->SetActive(true);
    prize->transform()->SetLocalScale({0, 0, 0});
    // Grows the prize from scale 0 to 1. The instance id tags the tween so that OnDestroy can kill
    // it.
    engine::TweenScale(prize->transform(), 1.0f, kPrizeRevealSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetId(GetInstanceID())
        .OnComplete(std::move(revealed));
}

// The cash is credited before the animation starts, so the payment does not depend on the
// animation. The returned keys travel with the disappear step; without finance data they stay
// empty and the animation still plays.
void PopupRewardChestManager::RewardCash(int32_t amount) {
    std::vector<core::UiUpdateKey> keys;
    if (m_FinanceData)
        keys =
            m_FinanceData
                ->IncreaseFinanceWithUiUpdateKey(state::FinanceType::Cash, amount, "reward_chest", "feature")
                .value_or(std::vector<core::UiUpdateKey>{});
    core::RewardCashItemAnimation* fly = m_AnimationCash.Get();
    if (!fly) {
        OnCashAnimationCompleted();
        return;
    }
    core::RewardItemAnimation::Data request;
    request.appearData.itemType = core::ItemType::Cash;
    request.appearData.amount = amount;
    request.appearData.parent = fly->transform()->parent();
    request.appearData.ignoreMoveStart = true;
    request.appearData.disappearOnCompleted = true;
    request.disappearData.uiUpdateKey = std::move(keys);
    request.disappearData.onCompleted = [self = Self(this)] {
        if (PopupRewardChestManager* popup = self.Get()) popup->OnCashAnimationCompleted();
    };
    fly->gameObject()->SetActive(true);
    fly->Appear(request);
}

void PopupRewardChestManager::OnCashAnimationCompleted() {
    Travion::GameCommand::LoadingOff(kShieldOverlay);
    if (core::RewardCashItemAnimation* fly = m_AnimationCash.Get()) fly->gameObject()->SetActive(false);
    ShowTapToContinue();
}

void PopupRewardChestManager::ShowTapToContinue() {
    // Until the free chest has been used, the way out is not offered.
    if (!m_GetFree) return;
    if (core::TapToContinueAnimation* tap = m_TapToContinue.Get()) tap->ShowEnableClick();
}

// Does nothing while chests remain, so it can follow any reward.
void PopupRewardChestManager::Next() {
    if (m_CurrentCountChest > 0) return;
    StartCoroutine(IEClose());
}

engine::Routine PopupRewardChestManager::IEClose() {
    co_await engine::WaitForSeconds(kCloseDelay);
    // The last reward may still be showing when the delay ends, so the shield is lowered here too.
    Travion::GameCommand::LoadingOff(kShieldOverlay);
    OnClick_ClosedCanvas();
}

void PopupRewardChestManager::OnClick_ClosedCanvas() {
    // The player's tap and the delayed close can both arrive; only the first releases the popup.
    // The same flag makes OnOpen ignore an advert that ends after closing.
    if (isClosed) return;
    if (core::TapToContinueAnimation* tap = m_TapToContinue.Get()) tap->Hide();
    Travion::GameCommand::Release<Travion::PopupRewardChestElement>().Build();
    isClosed = true;
}

void PopupRewardChestManager::OnReFocus() {
    // Continues after a screen above has closed, such as the garage opened for the best colour:
    // the popup closes if that was the last chest and otherwise stays.
    Next();
}

void PopupRewardChestManager::OnRelease(bool /*isReleaseImmediately*/) {
    if (race::GamePlayManager* director = m_Manager.Get()) director->HandleCompleted();
}

void PopupRewardChestManager::OnDestroy() {
    // Stops a prize reveal still running, then lowers the shield that an interrupted reward would
    // leave up.
    engine::Tweens::Kill(GetInstanceID());
    Travion::GameCommand::LoadingOff(kShieldOverlay);
    TravionUICanvasWithAnimation::OnDestroy();
}

}  // namespace menus
