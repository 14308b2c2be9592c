/*
 * Turns two viewport-point events into HUD output: one places and shows the key graphic, the other
 * pauses the race and loads the hint overlay. Both scale the point by this object's own rectangle.
 * Once the overlay has been handed the car, its ResumeGame ends the pause; if no overlay comes up,
 * the load callback ends it.
 */
#include "race/Key/UICollectKey.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "race/Key/UICollectKeySlowMotion.h"

namespace race {

void UICollectKey::OnEnable() {
    if (m_CollectKeyChannel) m_CollectKeyChannel->OnEventRaised.Add(this, &UICollectKey::CollectKey);
    if (m_SlowMotionChannel) m_SlowMotionChannel->OnEventRaised.Add(this, &UICollectKey::ShowSlowMotion);
}

void UICollectKey::OnDisable() {
    if (m_CollectKeyChannel) m_CollectKeyChannel->OnEventRaised.Remove(this, &UICollectKey::CollectKey);
    if (m_SlowMotionChannel) m_SlowMotionChannel->OnEventRaised.Remove(this, &UICollectKey::ShowSlowMotion);
}

// Without a RectTransform the size is zero, so each viewport point maps to the origin.
engine::Vector2 UICollectKey::Size() const {
    const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return {};
    const engine::Rect area = rect->rect();
    return {area.width, area.height};
}

void UICollectKey::CollectKey(engine::Vector3 p) {
    engine::RectTransform* graphic = m_GraphicRect.Get();
    if (!graphic) return;
    const engine::Vector2 size = Size();
    // On a 1000 by 2000 rectangle, p = (0.5, 0.4) gives (500, 800 + 150) = (500, 950); p.z is not
    // used.
    graphic->SetAnchoredPosition({p.x * size.x, p.y * size.y + kGraphicLift});
    graphic->gameObject()->SetActive(true);
}

void UICollectKey::AnimationCompleted() {
    if (engine::RectTransform* graphic = m_GraphicRect.Get()) graphic->gameObject()->SetActive(false);
}

void UICollectKey::ShowSlowMotion(engine::Vector2 v) {
    const engine::Vector2 size = Size();
    // The callback captures this Ref and the size instead of this, so it does not touch this
    // component when the load ends.
    const engine::Ref<PlayerCarController> car = m_PlayerCar;
    if (PlayerCarController* player = car.Get()) player->PauseGame();
    m_UICollectKeySlowMotion.InstantiateAsync(transform()).Completed([car, v, size](const auto& handle) {
        engine::GameObject* instance =
            handle.Status() == engine::AsyncOperationStatus::Succeeded ? handle.Result() : nullptr;
        if (auto* overlay = instance ? instance->GetComponent<UICollectKeySlowMotion>() : nullptr) {
            overlay->ShowSlowMotion(v.x, v.y, size.x, size.y, car.Get());
            return;
        }
        // Nothing else would end the pause: the race resumes at the scale the hint interrupted.
        engine::Debug::LogWarning(
            "UICollectKey: the key hint could not be shown: " +
            (instance ? std::string("its template has no overlay") : handle.OperationException()));
        // An instance without the overlay component is released as an instance; with no instance,
        // the handle itself is released.
        if (instance)
            engine::AssetReference::ReleaseInstance(instance);
        else
            engine::Addressables::Release(handle);
        if (PlayerCarController* player = car.Get()) player->ResumeGame();
    });
}

}  // namespace race
