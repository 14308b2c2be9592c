/*
 * Runs the hint as a chain: ShowSlowMotion starts the circle's grow-in, OnShowCompleted adds the
 * text and the delayed tap control, ResumeGame starts the shrink-out and resumes the car, and
 * Release frees the instance. The stored car and the circle's position carry over between the
 * steps.
 */
#include "race/Key/UICollectKeySlowMotion.h"

#include "engine/assets/AssetReference.h"

namespace race {

void UICollectKeySlowMotion::ShowSlowMotion(float x, float y, float w, float h, PlayerCarController* car) {
    m_PlayerCar = car;
    if (engine::RectTransform* circle = m_CircleTransform.Get()) circle->SetAnchoredPosition({x * w, y * h});
    if (RectInOutSizeDeltaAnimation* animation = m_CircleAnimation.Get()) animation->PlayIn();
}

void UICollectKeySlowMotion::OnShowCompleted() {
    if (engine::RectTransform* hint = m_TutorialRect.Get()) {
        const engine::RectTransform* circle = m_CircleTransform.Get();
        // A circle at (300, 500) puts the hint at (300, 700); without a circle it is placed from
        // the origin.
        const engine::Vector2 at = circle ? circle->anchoredPosition() : engine::Vector2{};
        hint->SetAnchoredPosition({at.x, at.y + kHintLift});
        hint->gameObject()->SetActive(true);
    }
    StartCoroutine(IEShowTapToContinue());
}

engine::Routine UICollectKeySlowMotion::IEShowTapToContinue() {
    // Real seconds are counted, so frozen game time cannot hold the tap control back.
    co_await engine::WaitForSecondsRealtime(kTapDelay);
    if (engine::GameObject* tap = m_TapToContinue.Get()) tap->SetActive(true);
}

void UICollectKeySlowMotion::ResumeGame() {
    if (engine::GameObject* tap = m_TapToContinue.Get()) tap->SetActive(false);
    if (RectInOutSizeDeltaAnimation* animation = m_CircleAnimation.Get()) animation->PlayOut();
    if (PlayerCarController* car = m_PlayerCar.Get()) car->ResumeGame();
}

void UICollectKeySlowMotion::Release() {
    engine::AssetReference::ReleaseInstance(gameObject());
}

}  // namespace race
