/*
 * Keeps the enabled reward targets by type and plays the arrival effect on them. OnEnable and
 * OnDisable maintain the lists that GetLocation reads, so m_Type must not change while a location
 * is enabled.
 */
#include "core/RewardAnimation/RewardLocation.h"

#include <algorithm>

#include "engine/core/ResettableState.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace core {

namespace {
struct RewardLocations {
    std::map<RewardLocation::LocationType, std::vector<RewardLocation*>>
        locations;  // enabled locations by type
};
}  // namespace

std::map<RewardLocation::LocationType, std::vector<RewardLocation*>>& RewardLocation::Location() {
    return engine::ResettableState<RewardLocations>().locations;
}

RewardLocation* RewardLocation::GetLocation(LocationType type) {
    auto& locations = Location();
    const auto it = locations.find(type);
    // The latest enabled wins: after A and then B the answer is B, and A again once B is disabled.
    // A list emptied by OnDisable stays in the map, hence the empty test.
    return it == locations.end() || it->second.empty() ? nullptr : it->second.back();
}

void RewardLocation::OnEnable() {
    Location()[m_Type].push_back(this);
}

void RewardLocation::OnDisable() {
    if (engine::Transform* graphic = m_Graphic.Get()) engine::Tweens::Kill(graphic);
    std::vector<RewardLocation*>& list = Location()[m_Type];
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void RewardLocation::OnAnimationComplete() {
    engine::Transform* graphic = m_Graphic.Get();
    if (!graphic) return;
    // An arrival during a shake stops it and restores scale 1, so distortions don't add up.
    engine::Tweens::Kill(graphic);
    if (m_Effect)
        engine::Instantiate(m_Effect, transform()->position(), engine::Quaternion::identity(),
                            graphic->parent());
    graphic->SetLocalScale({1, 1, 1});
    engine::ShakeScale(graphic, 0.25f, 0.05f, 10, 90.0f, true, engine::ShakeRandomnessMode::Harmonic)
        .SetEase(engine::Ease::OutCubic);
}

}  // namespace core
