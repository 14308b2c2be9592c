/*
 * Presents a reward payload in stages: opening lays out the item places, the show-completed event
 * brings the items in, their arrival offers the tap, and the tap sends them off before the screen
 * is released. The stages are chained through animation callbacks, or through direct calls where
 * an animation is not set, so the screen can still reach its end. m_Data carries the payload
 * between them, and m_RewardItemAnimation the items still to be waited for. The comeback type
 * skips the items and goes from its own animation to the tap and then to the release.
 */
#include "menus/Reward/RewardManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "flow/ElementScripts/RewardElement.h"
#include "flow/Runtime/GameCommand.h"
#include "platform/Services.h"
#include "platform/haptics/IHaptics.h"

namespace menus {
namespace {

constexpr float kItemStagger = 0.15f;  // seconds between the items coming in
constexpr float kTapFade = 0.5f;       // seconds the tap-to-claim control fades in

bool ShowsItems(state::RewardType type) {
    return type == state::RewardType::IAPReward || type == state::RewardType::AdsReward;
}

// The item whose time is longest, the later one on a tie; none for an empty list.
template <class Length>
core::RewardItemAnimation* Longest(const std::vector<engine::Ref<core::RewardItemAnimation>>& items,
                                   Length length) {
    core::RewardItemAnimation* longest = nullptr;
    float best = 0.0f;
    for (const auto& ref : items) {
        core::RewardItemAnimation* item = ref.Get();
        if (!item) continue;
        const float seconds = length(*item);
        if (!longest || seconds >= best) {
            longest = item;
            best = seconds;
        }
    }
    return longest;
}

}  // namespace

// The result is a zero-based place, read from the table at count - 1: three items give 2, four to
// six give 1, seven give 5. Any other count gives 2, which lies outside an empty list, so the
// caller has to compare it with the count.
int RewardManager::GetNewCoinIndex(int count) {
    constexpr int kPlaces[] = {0, 0, 2, 1, 1, 1, 5};
    return count >= 1 && count <= 7 ? kPlaces[count - 1] : 2;
}

void RewardManager::OnEnable() {
    TravionUICanvas::OnEnable();
    if (delegates) delegates->OnShowCompleted.Add(this, &RewardManager::OnShowComplete);
}

void RewardManager::OnDisable() {
    // Mirrors OnEnable, so that switching the screen off and on does not leave two subscriptions.
    if (delegates) delegates->OnShowCompleted.Remove(this, &RewardManager::OnShowComplete);
    TravionUICanvas::OnDisable();
}

void RewardManager::OnActiveWithData(const std::any& payload) {
    m_Data = Convert<state::RewardSendData>(payload).value_or(state::RewardSendData{});
    // Gives both lists the same length, because later code reads them with one index. Missing keys
    // become empty entries and surplus ones are dropped.
    m_Data.keyUpdate.resize(m_Data.rewards.size());
    if (m_Data.rewardType == state::RewardType::ComebackReward) {
        if (engine::GameObject* text = m_ComebackText.Get()) text->SetActive(true);
        return;
    }
    engine::Transform* container = m_ItemContainer.Get();
    if (!container || !m_ItemTemplate) return;
    for (size_t i = 0; i < m_Data.rewards.size(); ++i)
        engine::Instantiate(m_ItemTemplate, container)->SetActive(true);
}

void RewardManager::OnShowComplete() {
    m_AudioOpen.PlayAudioCue();
    const engine::Ref<RewardManager> self(this);
    if (ShowsItems(m_Data.rewardType)) {
        if (core::SmoothFeedbacks* start = m_StartRewardAnimation.Get()) {
            start->Execute([self] {
                if (RewardManager* screen = self.Get()) screen->ShowRewardAnimation();
            });
        } else {
            ShowRewardAnimation();
        }
    } else if (m_Data.rewardType == state::RewardType::ComebackReward) {
        if (core::SmoothFeedbacks* comeback = m_ComebackAnimation.Get()) {
            comeback->Execute([self] {
                if (RewardManager* screen = self.Get()) screen->ShowTapToClaim();
            });
        } else {
            ShowTapToClaim();
        }
    }
    // Taken out of the payload before the call, so it runs once for a payload even if this method
    // is entered again.
    if (std::function<void()> onStartShow = std::exchange(m_Data.onStartShow, nullptr)) onStartShow();
}

void RewardManager::MoveCashToItsPlace() {
    const int count = static_cast<int>(m_Data.rewards.size());
    int cash = -1;
    for (int i = 0; i < count; ++i)
        if (m_Data.rewards[static_cast<size_t>(i)].type == core::ItemType::Cash) cash = i;
    const int place = GetNewCoinIndex(count);
    // With five items and cash at index 3 the place is 1, so items 1 and 3 trade places and the
    // rest keep their order. The keys below must make the same swap, or a counter would be tied to
    // the wrong item.
    if (cash < 0 || cash == place || place >= count) return;
    std::swap(m_Data.rewards[static_cast<size_t>(cash)], m_Data.rewards[static_cast<size_t>(place)]);
    std::swap(m_Data.keyUpdate[static_cast<size_t>(cash)], m_Data.keyUpdate[static_cast<size_t>(place)]);
}

void RewardManager::ShowRewardAnimation() {
    // Has to run before the loop, because the index of a reward decides its place, its delay and
    // its key.
    MoveCashToItsPlace();
    core::RewardItemAnimationChannel* channel = m_RewardAnimationChannel.Get();
    engine::Transform* container = m_ItemContainer.Get();
    m_RewardItemAnimation.clear();
    for (size_t i = 0; channel && i < m_Data.rewards.size(); ++i) {
        core::RewardItemAnimation::Data data;
        data.appearData.itemType = m_Data.rewards[i].type;
        data.appearData.amount = m_Data.rewards[i].amount;
        data.appearData.parent = m_ParentAnimation;
        // Child 0 is not an item place, so places are shifted by one: reward 2 goes to child 3 and
        // starts after 0.3 s. If that child does not exist, endTransform keeps its default.
        const int place = static_cast<int>(i) + 1;
        if (container && place < container->childCount())
            data.appearData.endTransform = container->GetChild(place);
        data.appearData.delay = static_cast<float>(i) * kItemStagger;
        data.appearData.ignoreMoveStart = true;
        if (m_Data.keyUpdate[i]) data.disappearData.uiUpdateKey = *m_Data.keyUpdate[i];
        // A reward for which the channel returns nothing stays out of the list, so no later stage
        // waits for it.
        if (core::RewardItemAnimation* animation = channel->Play(data))
            m_RewardItemAnimation.emplace_back(animation);
    }
    const engine::Ref<RewardManager> self(this);
    // Only the item that takes longest to appear reports back, so the tap is offered once and not
    // once per item. With no items it is offered immediately, since the screen could not be
    // claimed otherwise.
    if (core::RewardItemAnimation* last = Longest(m_RewardItemAnimation, [](core::RewardItemAnimation& item) {
            return item.GetDurationAppear();
        })) {
        last->GetData().appearData.onCompleted = [self] {
            if (RewardManager* screen = self.Get()) screen->ShowTapToClaim();
        };
    } else {
        ShowTapToClaim();
    }
    platform::Services::Haptics().Pulse(platform::HapticStrength::Medium);
}

void RewardManager::ShowTapToClaim() {
    core::TapToContinueAnimation* tap = m_TapToClaimAnimation.Get();
    if (tap) tap->Show();
    engine::CanvasGroup* group = m_TapToClaimGroup.Get();
    if (!group) {
        if (tap) tap->EnableClick();
        return;
    }
    // The control starts out invisible and takes clicks only when the fade has ended. Without a
    // group there is nothing to fade, and clicks are enabled at once above.
    group->SetAlpha(0.0f);
    const engine::Ref<core::TapToContinueAnimation> control(tap);
    engine::TweenFade(group, 1.0f, kTapFade).SetUpdate(true).SetLink(this).OnComplete([control] {
        if (core::TapToContinueAnimation* shown = control.Get()) shown->EnableClick();
    });
}

void RewardManager::ClaimReward() {
    if (core::TapToContinueAnimation* tap = m_TapToClaimAnimation.Get()) tap->Hide();
    if (m_Data.rewardType == state::RewardType::ComebackReward) {
        OnCompleted();
        return;
    }
    std::vector<engine::Ref<core::RewardItemAnimation>> flying;
    for (const auto& ref : m_RewardItemAnimation) {
        core::RewardItemAnimation* item = ref.Get();
        if (!item) continue;
        // Only items that report a location are kept for FlyToCounters. The others are told to
        // disappear now and leave the list, so the release does not depend on them.
        if (item->GetLocation()) {
            flying.push_back(ref);
        } else {
            item->Disappear(true, nullptr);
        }
    }
    m_RewardItemAnimation = std::move(flying);
    const engine::Ref<RewardManager> self(this);
    if (core::SmoothFeedbacks* close = m_RewardAnimationClose.Get()) {
        close->Execute([self] {
            if (RewardManager* screen = self.Get()) screen->FlyToCounters();
        });
    } else {
        FlyToCounters();
    }
}

void RewardManager::FlyToCounters() {
    const engine::Ref<RewardManager> self(this);
    core::RewardItemAnimation* last = Longest(
        m_RewardItemAnimation, [](core::RewardItemAnimation& item) { return item.GetDurationDisappear(); });
    if (!last) {
        OnCompleted();
        return;
    }
    for (const auto& ref : m_RewardItemAnimation) {
        core::RewardItemAnimation* item = ref.Get();
        if (!item) continue;
        // The callback is attached before Disappear starts the item, so even a very short flight
        // finds it in place. Just the longest flight carries it, which releases the screen once,
        // after the others.
        if (item == last) {
            item->GetData().disappearData.onCompleted = [self] {
                if (RewardManager* screen = self.Get()) screen->OnCompleted();
            };
        }
        item->Disappear(false, nullptr);
    }
}

void RewardManager::OnCompleted() {
    Travion::GameCommand::Release<Travion::RewardElement>().Build();
}

}  // namespace menus
