/*
 * Shows the player's name and, while enabled, follows both locale changes and renames. Either
 * route ends in UpdateName, which falls back to the localised default; SetUpLocale runs on
 * enabling and again on each locale change, fetching the saved name anew.
 */
#include "race/PlaceInfo/PlayerCarPlaceInfo.h"

#include "engine/core/ResettableState.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace race {
namespace {

struct UpdateNameListeners {
    engine::Event<const std::string&> updateName;  // the enabled player tag's UpdateName
};

}  // namespace

engine::Event<const std::string&>& PlayerCarPlaceInfo::updateName() {
    return engine::ResettableState<UpdateNameListeners>().updateName;
}

void PlayerCarPlaceInfo::OnEnable() {
    updateName().Add(this, &PlayerCarPlaceInfo::UpdateName);
    CarInfoLocalize::OnEnable();
}

void PlayerCarPlaceInfo::OnDisable() {
    CarInfoLocalize::OnDisable();
    // Removes every listener and not just this one, which relies on a single player tag being
    // enabled at a time.
    updateName().Clear();
}

void PlayerCarPlaceInfo::SetUpLocale() {
    CarInfoLocalize::SetUpLocale();
    std::string userName;
    if (const state::GameInfoDataSO* gameInfo = m_GameInfoData.Get(); gameInfo && gameInfo->Data())
        userName = gameInfo->Data()->UserName();
    UpdateName(userName);
}

void PlayerCarPlaceInfo::UpdateName(const std::string& name) {
    SetText(name.empty() ? GetDefaultName() : name);
}

void PlayerCarPlaceInfo::StartGame() {
    SetLook(kNameFrameScale, kNameContentScale);
}

void PlayerCarPlaceInfo::AnimationHide(std::function<void()> onCompleted) {
    // Both shrinks carry this id, so a repeated call ends the running ones before starting anew.
    engine::Tweens::Kill(GetInstanceID());
    if (engine::Transform* frame = Frame())
        engine::TweenScale(frame, 0.0f, kHideDuration).SetEase(engine::Ease::InBack).SetId(GetInstanceID());
    engine::Transform* content = Content();
    if (!content) {
        // With no content there is no tween to report the end, so the callback runs at once.
        if (onCompleted) onCompleted();
        return;
    }
    engine::TweenScale(content, 0.0f, kHideDuration)
        .SetEase(engine::Ease::InBack)
        .SetId(GetInstanceID())
        .OnComplete(std::move(onCompleted));
}

}  // namespace race
