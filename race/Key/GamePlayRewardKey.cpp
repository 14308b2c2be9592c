/*
 * Handles a key lying on the track in two independent ways. The coroutine checks each frame
 * whether the camera has a clear view of the key and, at the first success, sends its viewport
 * position on the slow-motion channel and ends. The trigger collects the key when the player's car
 * enters it: it announces the position, swaps the key for the explosion, raises the saved count
 * and plays the sound.
 */
#include "race/Key/GamePlayRewardKey.h"

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/GeometryUtility.h"
#include "race/Actors/CarActor.h"
#include "race/Triggers/CarTrigger.h"

namespace race {

bool GamePlayRewardKey::LevelHasKey() const {
    return false;
}

bool GamePlayRewardKey::Generate(std::optional<engine::Vector3> /*position*/,
                                 engine::Quaternion /*rotation*/) {
    return false;
}

// The edges belong to the window. Depth is not looked at, so the caller tests the camera's frustum
// first.
bool GamePlayRewardKey::InCheckWindow(engine::Vector3 viewport) {
    return viewport.y <= kViewportMaxY && viewport.y >= kViewportMinY && viewport.x >= kViewportMinX &&
           viewport.x <= kViewportMaxX;
}

engine::Routine GamePlayRewardKey::IECheckSlowMotion() {
    const engine::Camera* startCamera = m_MainCamera.Get();
    const engine::Collider* startCollider = m_KeyVisibleCollider.Get();
    if (!startCamera || !startCollider) co_return;
    const engine::Ref<engine::Transform> cameraTransform(startCamera->transform());
    // Read once before the loop, so the distance and frustum tests keep using the place the
    // collider had at the start.
    const engine::Bounds bounds = startCollider->bounds();
    const engine::Vector3 center = bounds.center;
    while (true) {
        // Resolved again each frame because the objects can go away while the coroutine waits;
        // such a frame is skipped, not treated as the end.
        const engine::Camera* camera = m_MainCamera.Get();
        const engine::Collider* collider = m_KeyVisibleCollider.Get();
        const engine::Transform* eye = cameraTransform.Get();
        if (camera && collider && eye && engine::Vector3::Distance(eye->position(), center) <= m_Distance &&
            engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(*camera),
                                                    bounds)) {
            const engine::Vector3 viewport = camera->WorldToViewportPoint(collider->transform()->position());
            engine::RaycastHit hit;
            // The first thing hit on the line from the eye must carry the key's tag, so an
            // obstacle in between keeps the coroutine waiting.
            if (InCheckWindow(viewport) &&
                engine::Physics::Linecast(eye->position(), collider->bounds().center, hit) && hit.collider &&
                hit.collider->gameObject()->CompareTag(kKeyTag)) {
                if (m_SlowMotionChannel) m_SlowMotionChannel->RaiseEvent({viewport.x, viewport.y});
                if (state::GamePlayDataSO* gamePlay = m_GamePlayData.Get(); gamePlay && gamePlay->Data())
                    gamePlay->Data()->SetDisableSlowMotionKey(true);
                co_return;
            }
        }
        co_await engine::NextFrame();
    }
}

void GamePlayRewardKey::OnTriggerEnter(engine::Collider& other) {
    const CarActor* actor = CarTrigger::Actor(other);
    // Computer cars and objects without a car actor pass through without collecting.
    if (!actor || !actor->isPlayer) return;
    if (m_CollectKeyChannel) {
        const engine::Camera* camera = m_MainCamera.Get();
        m_CollectKeyChannel->RaiseEvent(camera ? camera->WorldToViewportPoint(transform()->position())
                                               : engine::Vector3{});
    }
    if (engine::GameObject* key = m_Key.Get()) key->SetActive(false);
    if (engine::GameObject* explosion = m_Explosion.Get()) explosion->SetActive(true);
    if (state::GamePlayDataSO* gamePlay = m_GamePlayData.Get(); gamePlay && gamePlay->Data()) {
        // The saved count is a byte: it stops at its top instead of wrapping to 0.
        const uint8_t count = gamePlay->Data()->KeyCollect();
        // 254 becomes 255, and a further key leaves it at 255.
        if (count < UINT8_MAX) gamePlay->Data()->SetKeyCollect(static_cast<uint8_t>(count + 1));
    }
    m_AudioCollect.PlayAudioCue();
}

void GamePlayRewardKey::OnDisable() {
    StopAllCoroutines();
}

}  // namespace race
