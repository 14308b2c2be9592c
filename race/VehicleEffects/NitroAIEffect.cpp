/*
 * Glues a flame object to a followed transform and toggles it with nitro.
 */
#include "race/VehicleEffects/NitroAIEffect.h"

#include "engine/core/GameObject.h"

namespace race {

void NitroAIEffect::UsingNitro(engine::Transform* target) {
    m_AIFollow = target;
    // Done before activation, so the flame does not first appear at its old place.
    TakeFollowedPose();
    gameObject()->SetActive(true);
}

void NitroAIEffect::NitroExpires() {
    gameObject()->SetActive(false);
}

void NitroAIEffect::FixedUpdate() {
    TakeFollowedPose();
}

void NitroAIEffect::TakeFollowedPose() {
    if (const engine::Transform* target = m_AIFollow.Get())
        transform()->SetPositionAndRotation(target->position(), target->rotation());
}

}  // namespace race
