#pragma once

#include <vector>

#include "core/RewardAnimation/RewardItemAnimation.h"
#include "core/RewardAnimation/UserInterfaceAnimationChannel.h"
#include "core/Seams/ItemType.h"
#include "engine/core/Prefab.h"

namespace core {

// Pools the reward flies: a request gets a free instance of its kind (cash or normal) or a new one.
class RewardItemAnimationChannel : public UserInterfaceAnimationChannel {
public:
    using UserInterfaceAnimationChannel::UserInterfaceAnimationChannel;

    // Starts the request's appearance on a free or new instance and answers it; none when the template
    // has no animation.
    RewardItemAnimation* Play(const RewardItemAnimation::Data& data);
    RewardItemAnimation* CreateInstance(ItemType type);
    void Release(engine::Object* animation) override;

    engine::Prefab m_PrefabNormal;  // builds a RewardItemAnimation
    engine::Prefab m_PrefabCash;    // builds a RewardCashItemAnimation

private:
    std::vector<engine::Ref<RewardItemAnimation>> m_Pool;  // instances in creation order
};

}  // namespace core
