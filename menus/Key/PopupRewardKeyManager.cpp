/*
 * Offers a key either free or for an advert, depending on the saved free-key flag read at
 * activation. Both buttons end in OnReward, which raises the saved key count, while OnClosed hands
 * control back to the director that OnActive stored.
 */
#include "menus/Key/PopupRewardKeyManager.h"

#include <cstdint>
#include <limits>

#include "core/Seams/RewardedAdsHook.h"
#include "race/GamePlay/GamePlayManager.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace menus {

void PopupRewardKeyManager::OnActive(race::GamePlayManager* data) {
    m_Manager = data;
    gameObject()->SetActive(true);
    const state::GamePlayData* flags = m_GamePlayData ? m_GamePlayData->Data().get() : nullptr;
    // Without saved data the flag counts as not taken, so the free button shows.
    const bool freeTaken = flags && flags->GetFreeKey();
    if (engine::GameObject* free = m_FreeButton.Get()) free->SetActive(!freeTaken);
    if (engine::GameObject* ads = m_AdsButton.Get()) ads->SetActive(freeTaken);
    if (core::TapToContinueAnimation* tap = m_TapToContinue.Get())
        StartCoroutine(tap->IEShowEnableClick(kTapDelay));
}

void PopupRewardKeyManager::OnClosed() {
    gameObject()->SetActive(false);
    // The chain continues whether or not a key was taken; a director that is gone by now is
    // skipped.
    if (race::GamePlayManager* director = m_Manager.Get()) director->HandleCompleted();
}

void PopupRewardKeyManager::OnDisable() {
    // Drops a tap-to-continue delay still running, so that it can't overlap with the one the next
    // activation starts.
    StopAllCoroutines();
}

void PopupRewardKeyManager::OnClickFreeKey() {
    if (state::GamePlayData* flags = m_GamePlayData ? m_GamePlayData->Data().get() : nullptr)
        flags->SetGetFreeKey(true);
    OnReward();
}

void PopupRewardKeyManager::OnClickRewardKey() {
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (!ads) return;
    // The advert can finish after the popup is destroyed, so the callback holds a reference that
    // it checks before granting.
    ads->ShowRewardAds(
        [self = engine::Ref<PopupRewardKeyManager>(this)] {
            if (PopupRewardKeyManager* popup = self.Get()) popup->OnReward();
        },
        "reward_key");
}

void PopupRewardKeyManager::OnReward() {
    state::GamePlayData* flags = m_GamePlayData ? m_GamePlayData->Data().get() : nullptr;
    if (!flags) return;
    const uint8_t count = flags->KeyCollect();
    // The count stops at 255: 254 becomes 255, but another step would wrap the byte to 0 and lose
    // the keys.
    if (count < std::numeric_limits<uint8_t>::max()) flags->SetKeyCollect(static_cast<uint8_t>(count + 1));
}

}  // namespace menus
