#pragma once

#include <vector>

#include "core/AudioSystem/AudioCueProperties.h"
#include "core/RewardAnimation/RewardItemAnimation.h"
#include "core/RewardAnimation/RewardItemAnimationChannel.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "state/Economic/RewardSendData.h"

namespace menus {

// The reward presentation screen: rewards already granted pop in one after another and, on a tap, fly to
// the counters of their kind, each counter counting up as its item lands. The comeback variant shows a
// text instead. The back key does nothing here.
class RewardManager : public Travion::TravionUICanvas {
public:
    // The place of the cash item among `count` items.
    static int GetNewCoinIndex(int count);

    void OnActiveWithData(const std::any& payload) override;
    void OnKeyBack() override {}
    // Bound to the tap-to-claim control.
    void ClaimReward();

    core::AudioCueProperties m_AudioOpen;  // played once the screen has shown
    engine::Ref<core::RewardItemAnimationChannel> m_RewardAnimationChannel;  // the reward flies
    engine::Ref<engine::Transform> m_ParentAnimation;                        // where the flies live
    engine::Ref<engine::Transform> m_ItemContainer;                          // item places from child 1 on
    engine::Prefab m_ItemTemplate;                                           // one item place
    engine::Ref<engine::CanvasGroup> m_TapToClaimGroup;               // the tap-to-claim control's group
    engine::Ref<core::TapToContinueAnimation> m_TapToClaimAnimation;  // the tap-to-claim control
    engine::Ref<core::SmoothFeedbacks> m_StartRewardAnimation;        // before the items come in
    engine::Ref<core::SmoothFeedbacks> m_RewardAnimationClose;        // before the items fly off
    engine::Ref<engine::GameObject> m_ComebackText;                   // the comeback variant's text
    engine::Ref<core::SmoothFeedbacks> m_ComebackAnimation;           // the comeback variant's show

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShowComplete();
    void ShowRewardAnimation();
    // Puts the last cash item into the layout's prominent place, its keys along.
    void MoveCashToItsPlace();
    void ShowTapToClaim();
    void FlyToCounters();
    // Releases the screen.
    void OnCompleted();

    std::vector<engine::Ref<core::RewardItemAnimation>> m_RewardItemAnimation;  // one per reward
    state::RewardSendData m_Data;                                               // the payload
};

}  // namespace menus
