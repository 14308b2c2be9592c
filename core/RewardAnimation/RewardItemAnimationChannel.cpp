/*
 * Serves reward requests from a growing pool of instances. Play looks for an idle one of the right
 * kind, falls back to CreateInstance, and starts it with Appear, which marks it busy until its
 * disappear ends. Finished instances stay pooled for reuse and leave through Release when
 * destroyed, so the pool grows to the largest number of overlapping rewards of each kind.
 */
#include "core/RewardAnimation/RewardItemAnimationChannel.h"

#include <algorithm>

#include "core/RewardAnimation/RewardCashItemAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace core {

namespace {

// The cash class derives from the normal one, so only a cast to the derived class tells them
// apart.
bool IsCashKind(const RewardItemAnimation* animation) {
    return dynamic_cast<const RewardCashItemAnimation*>(animation) != nullptr;
}

}  // namespace

RewardItemAnimation* RewardItemAnimationChannel::Play(const RewardItemAnimation::Data& data) {
    const bool cash = data.appearData.itemType == ItemType::Cash;
    RewardItemAnimation* chosen = nullptr;
    for (const engine::Ref<RewardItemAnimation>& ref : m_Pool) {
        RewardItemAnimation* animation = ref.Get();
        if (animation && !animation->IsPlay() && IsCashKind(animation) == cash) {
            chosen = animation;
            break;
        }
    }
    if (!chosen) chosen = CreateInstance(data.appearData.itemType);
    if (chosen) chosen->Appear(data);
    return chosen;
}

RewardItemAnimation* RewardItemAnimationChannel::CreateInstance(ItemType type) {
    const bool cash = type == ItemType::Cash;
    const engine::Prefab& prefab = cash ? m_PrefabCash : m_PrefabNormal;
    if (!prefab) {
        engine::Debug::LogError("RewardItemAnimationChannel: no reward item template", this);
        return nullptr;
    }
    engine::GameObject* instance = engine::Instantiate(prefab);
    RewardItemAnimation* animation = cash ? instance->GetComponent<RewardCashItemAnimation>()
                                          : instance->GetComponent<RewardItemAnimation>();
    // A cash template needs the derived class; the plain one ends up here, and the useless
    // instance is destroyed.
    if (!animation) {
        engine::Debug::LogError("RewardItemAnimationChannel: the template has no reward item animation",
                                this);
        engine::Object::Destroy(instance);
        return nullptr;
    }
    animation->Initialization(this);
    m_Pool.emplace_back(animation);
    return animation;
}

void RewardItemAnimationChannel::Release(engine::Object* animation) {
    auto* item = dynamic_cast<RewardItemAnimation*>(animation);
    if (!item) return;
    // Compares the raw pointer because the object is already being destroyed when OnDestroy calls
    // this.
    m_Pool.erase(
        std::remove_if(m_Pool.begin(), m_Pool.end(),
                       [item](const engine::Ref<RewardItemAnimation>& ref) { return ref.Raw() == item; }),
        m_Pool.end());
}

}  // namespace core
