/*
 * Paints one row of the pass from its level, the claim record and VIP ownership, and forwards the
 * row's clicks to the popup manager. Claims pass through an interstitial when an ad controller
 * exists. UpdateData does not set id or m_Manager, which the clicks depend on, so both must be
 * filled in separately. Nothing is repainted after a claim until UpdateData is called again.
 */
#include "menus/BattlePass/ItemBattlePass.h"

#include <optional>
#include <string>
#include <vector>

#include "ads/InAppAdvertising/IAAController.h"
#include "menus/BattlePass/ItemBattlePassConfig.h"
#include "menus/BattlePass/PopupBattlePassManager.h"
#include "state/BattlePass/ItemBattlePass.h"

namespace Scripts::BattlePass {
namespace {

using Background = menus::ItemBattlePassConfig::Background;

bool Claimed(const std::optional<std::vector<bool>>& claims, int32_t i) {
    // A missing list, a negative index or an index past the end counts as not claimed, so a record
    // shorter than the pass is accepted.
    return claims && i >= 0 && static_cast<size_t>(i) < claims->size() && (*claims)[static_cast<size_t>(i)];
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ItemBattlePass::UpdateData(int32_t i, bool reached, bool current,
                                const Scripts::Data::ItemBattlePass& progress, bool vip) {
    if (m_CurrentLevel) {
        m_CurrentLevel->gameObject()->SetActive(!reached);
        // Levels count from 0 in code and from 1 on screen: i = 4 shows "5".
        m_CurrentLevel->SetText(std::to_string(i + 1));
    }
    Show(m_ActiveGraphic, reached);
    Show(m_ButtonAds, current);

    const auto background = [this](bool claimed, Background unclaimed) {
        return m_GraphicConfig ? m_GraphicConfig->m_Background[claimed ? Background::Claimed : unclaimed]
                               : nullptr;
    };
    const bool vipClaimed = Claimed(progress.unlock_itemvip, i);
    // Lock and claim button are not opposites. Reached with VIP and unclaimed shows only the
    // button, and once claimed only the mark. Without VIP the lock stays on even when the level is
    // reached.
    Show(m_VipLock, !(vip && reached));
    Show(m_VipClaimed, vipClaimed);
    Show(m_VipButtonClaim, vip && reached && !vipClaimed);
    if (m_VipBackground) m_VipBackground->SetSprite(background(vipClaimed, Background::UnclaimedVip));

    const bool freeClaimed = Claimed(progress.unlock_itemfree, i);
    Show(m_NormalLock, !reached);
    Show(m_NormalClaimed, freeClaimed);
    Show(m_NormalButtonClaim, reached && !freeClaimed);
    if (m_NormalBackground) m_NormalBackground->SetSprite(background(freeClaimed, Background::UnclaimedFree));

    if (m_GraphicConfig) {
        m_GraphicConfig->SetUpIcon(i, m_VipIcon.Get(), m_VipAmount.Get(), true);
        m_GraphicConfig->SetUpIcon(i, m_NormalIcon.Get(), m_NormalAmount.Get(), false);
    }
}

void ItemBattlePass::OnClick_ClaimVip() {
    Claim(true, "Claim_VIPbattlepass");
}

void ItemBattlePass::OnClick_ClaimNormal() {
    Claim(false, "Claim_Freebattlepass");
}

void ItemBattlePass::Claim(bool isVip, const char* placement) {
    // The callback copies the manager reference and row id instead of capturing this, so it does
    // not need the row when the ad ends. The manager is resolved only then, and if it is gone
    // nothing is claimed.
    auto claim = [manager = m_Manager, row = id, isVip] {
        if (menus::PopupBattlePassManager* popup = manager.Get()) popup->ClaimReward(row, isVip);
    };
    if (Kestrun::IAAController* ads = Kestrun::IAAController::Instance()) {
        ads->ShowInterstitialAds(claim, placement, false);
    } else {
        // Without an ad controller the claim runs at once, so rewards do not depend on ads being
        // present.
        claim();
    }
}

void ItemBattlePass::OnClick_Skip() {
    if (menus::PopupBattlePassManager* popup = m_Manager.Get()) popup->OnClick_Skip();
}

}  // namespace Scripts::BattlePass
