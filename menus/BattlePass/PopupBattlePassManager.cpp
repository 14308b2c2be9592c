/*
 * Runs the pass popup on the season record, which Season() looks up again for each operation.
 * Opening builds the rows and fills them; regaining focus, a successful claim and a skipped level
 * go through UpdateUI alone, which refreshes the bar, the countdown and the existing rows. A claim
 * passes its checks, then Grant pays it, and the claim flag is written last. Work that ends later,
 * the advert and the countdown, holds a Ref and looks the popup up again before touching it.
 */
#include "menus/BattlePass/PopupBattlePassManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "core/NotificationSystem/DotNotificationManager.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/PopupPurchaseBattlePassElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/BattlePass/ItemBattlePassConfig.h"
#include "services/KestrunTracking/BATTLE_PASS.h"
#include "state/BattlePass/BattlePassDataSO.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace menus {
namespace {

using core::ItemType;
using Kestrun::Tracking::BATTLE_PASS;
using Row = Scripts::BattlePass::ItemBattlePass;

constexpr const char* kPlacement = "battle_pass";
constexpr const char* kGroup = "feature";
constexpr const char* kSkipPlacement = "skip_battlepass";

// Grant casts these types straight to state::FinanceType, so a type added here needs the same
// numeric value in both enums.
bool IsCurrency(ItemType type) {
    return type == ItemType::Cash || type == ItemType::Nitro || type == ItemType::Shield;
}

}  // namespace

// Null without the game play asset or its data, so callers check the result before use.
state::BattlePassData* PopupBattlePassManager::Season() const {
    return m_GamePlayData && m_GamePlayData->Data() ? m_GamePlayData->Data()->BattlePassData().get()
                                                    : nullptr;
}

void PopupBattlePassManager::OnActive() {
    TravionUICanvas::OnActive();
    core::DotNotificationManager::Hide(core::DotNotificationType::BattlePass);
    BATTLE_PASS::OPEN_POPUP();
    // The rows must exist first: UpdateUI only fills what is already in m_Content.
    InitContent();
    UpdateUI();
}

void PopupBattlePassManager::OnRelease(bool /*isReleaseImmediately*/) {
    BATTLE_PASS::CLOSE_POPUP();
}

void PopupBattlePassManager::OnReFocus() {
    UpdateUI();
}

void PopupBattlePassManager::InitContent() {
    for (const engine::Ref<Row>& row : m_Content)
        if (row) engine::Object::Destroy(row->gameObject());
    m_Content.clear();
    core::VerticalSortContent* sort = m_SortContent.Get();
    // The sorter keeps its own list, which would otherwise still hold the rects of the destroyed
    // rows.
    if (sort) sort->m_ChildRects.clear();
    const int32_t total = m_BattlePassData ? m_BattlePassData->GetTotalLevel() : 0;
    for (int32_t i = 0; i < total && m_ItemTemplate; ++i) {
        engine::GameObject* object = engine::Instantiate(m_ItemTemplate, m_ItemContainer.Get());
        Row* row = object ? object->GetComponent<Row>() : nullptr;
        // A skipped instance shifts the later rows in m_Content, so the level is read from row->id
        // and not from the position.
        if (!row) continue;
        if (sort) sort->AddChildRect(object->GetComponent<engine::RectTransform>());
        // Manager and id are set before the row is switched on, so code that runs on activation
        // can already use them.
        row->m_Manager = this;
        row->id = i;
        object->SetActive(true);
        m_Content.emplace_back(row);
    }
    if (sort) sort->SetDirty();
}

void PopupBattlePassManager::UpdateUI() {
    // Comes first because updating the bar can also run pending level-ups, and the rows below read
    // the level it leaves.
    UpdateProgress();
    const state::BattlePassData* season = Season();
    if (!season || !season->batlePass) return;
    const Scripts::Data::ItemBattlePass& progress = *season->batlePass;
    for (const engine::Ref<Row>& entry : m_Content) {
        Row* row = entry.Get();
        if (!row) continue;
        const int32_t level = progress.level_batlepass;
        // level_batlepass counts finished levels: at 3, rows 0 to 2 are reached, row 3 is the
        // current one and later rows are neither.
        row->UpdateData(row->id, row->id < level, row->id == level, progress, season->buy_battlepass);
    }
}

void PopupBattlePassManager::UpdateProgress() {
    const state::BattlePassData* season = Season();
    // Without a season record the button stays clickable; only a bought VIP pass disables it.
    if (m_UnlockVipButton) m_UnlockVipButton->SetInteractable(!(season && season->buy_battlepass));
    if (m_BattlePassData) {
        const state::BattlePassDataSO::ContentBar bar = m_BattlePassData->UpdateContentBar();
        if (m_FillAmountText) m_FillAmountText->SetText(bar.text);
        if (m_FillAmount) m_FillAmount->SetFillAmount(bar.fill);
    }
    // The text counts from one and stops at the cap: level 0 reads 1, level 30 reads 31, and level
    // 35 also reads 31.
    if (m_CurrentLevel && season && season->batlePass)
        m_CurrentLevel->SetText(
            std::to_string(std::min(season->batlePass->level_batlepass + 1, kLevelTextCap)));
    StartCountdown();
}

void PopupBattlePassManager::StartCountdown() {
    // Every UpdateUI ends up here, so the old countdown is stopped first; otherwise several would
    // write to the same text.
    StopCoroutine(m_Countdown);
    const state::BattlePassData* season = Season();
    if (!season || !gameObject()->activeInHierarchy()) return;
    // An end time that cannot be read falls back to the minimum date, which gives a negative
    // number of seconds, just like a season that is over.
    const double seconds =
        (core::DateTimeUtilities::ToTimeOrMin(season->timeEndBattlePass) - core::Clock::UtcNow())
            .TotalSeconds();
    m_Countdown = StartCoroutine(core::DateTimeUtilities::CountDownRealtime(
        m_TimeCountdown.Get(), seconds, core::ToStringType::LongTime, "", kCountdownTick,
        [self = engine::Ref<PopupBattlePassManager>(this)] {
            if (PopupBattlePassManager* popup = self.Get()) popup->ReleaseCanvas();
        }));
}

void PopupBattlePassManager::OnClick_Purchase() {
    Travion::GameCommand::Add<Travion::PopupPurchaseBattlePassElement>().Build();
}

// The level rises in the advert's callback, not on the tap. The season is looked up and the level
// tested there, because both can change while the advert runs; once the level equals the total, a
// further callback changes nothing.
void PopupBattlePassManager::OnClick_Skip() {
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (!ads) return;
    ads->ShowRewardAds(
        [self = engine::Ref<PopupBattlePassManager>(this)] {
            PopupBattlePassManager* popup = self.Get();
            state::BattlePassData* season = popup ? popup->Season() : nullptr;
            if (!season || !season->batlePass || !popup->m_BattlePassData) return;
            if (season->batlePass->level_batlepass >= popup->m_BattlePassData->GetTotalLevel()) return;
            season->batlePass->LevelUpBattlePass(true);
            popup->UpdateUI();
        },
        kSkipPlacement);
}

void PopupBattlePassManager::ClaimReward(int32_t id, bool isVip) {
    state::BattlePassData* season = Season();
    Scripts::Data::ItemBattlePass* progress = season ? season->batlePass.get() : nullptr;
    if (!progress || !m_BattlePassData || id < 0 || id >= m_BattlePassData->GetTotalLevel()) return;
    // The free and VIP sides have separate lists, so one level is claimed twice, once per side.
    // This must stay a reference: the flag set at the end has to land in the season record.
    std::optional<std::vector<bool>>& claims = isVip ? progress->unlock_itemvip : progress->unlock_itemfree;
    const auto index = static_cast<size_t>(id);
    // A missing list, or one too short for this level, refuses the claim instead of counting as
    // unclaimed.
    if (!claims || index >= claims->size() || (*claims)[index]) return;
    // Ids count from zero: at level_batlepass 3, ids 0 to 2 can be claimed and id 3 is still in
    // progress.
    if (id >= progress->level_batlepass || (isVip && !season->buy_battlepass)) return;

    // Relies on the item list holding at least GetTotalLevel() entries, the bound id was tested
    // against.
    const state::BattlePassItem& item = m_BattlePassData->battlePassItems[index];
    const ItemType type = isVip ? item.typeVip : item.typeFree;
    // A type with nothing behind it leaves before the claim event is sent. A Grant that fails
    // after the event leaves the flag clear, so the reward can be claimed again.
    if (GrantsNothing(type)) return;
    BATTLE_PASS::CLAIM_REWARD(id, progress->level_batlepass, isVip);
    if (!Grant(*season, type, isVip ? item.amountVip : item.amountFree)) return;
    (*claims)[index] = true;
    UpdateUI();
}

// Makes the same item lookup as Grant but pays nothing. An owned item does not count as nothing,
// since Grant gives cash for it.
bool PopupBattlePassManager::GrantsNothing(ItemType type) const {
    if (IsCurrency(type)) return false;
    const std::optional<PassUnlock> unlock =
        m_GraphicConfig ? m_GraphicConfig->Unlockable(type) : std::nullopt;
    return !unlock || !unlock->item;
}

// The amount matters for currencies only. A garage item is unlocked once, and an owned one pays
// the cashInstead of its PassUnlock.
bool PopupBattlePassManager::Grant(state::BattlePassData& season, ItemType type, int32_t amount) {
    if (IsCurrency(type))
        return m_FinanceData && m_FinanceData->IncreaseFinance(static_cast<state::FinanceType>(type), amount,
                                                               kPlacement, kGroup);
    const std::optional<PassUnlock> unlock =
        m_GraphicConfig ? m_GraphicConfig->Unlockable(type) : std::nullopt;
    if (!unlock || !unlock->item) return false;
    if (unlock->Owned())
        return m_FinanceData && m_FinanceData->IncreaseFinance(state::FinanceType::Cash, unlock->cashInstead,
                                                               kPlacement, kGroup);
    if (!m_EconomicDataChannel) return false;
    bool unlocked = false;
    // The item is stored as its base type, so kind alone decides the downcast. Unlockable must
    // pair each kind with the matching data class, or the static_cast is undefined behaviour.
    switch (unlock->kind) {
        case PassUnlock::Kind::Body:
            unlocked =
                m_EconomicDataChannel->UnlockBody(static_cast<state::VehicleBodyDataSO*>(unlock->item));
            break;
        case PassUnlock::Kind::Color:
            unlocked =
                m_EconomicDataChannel->UnlockColor(static_cast<state::VehicleColorDataSO*>(unlock->item));
            break;
        case PassUnlock::Kind::Wheel:
            unlocked = m_EconomicDataChannel->UnlockWheel(
                static_cast<state::VehicleWheelDataSO*>(unlock->item), true);
            break;
    }
    // claimFlag points to one bool of the season record and must be set for an item that can be
    // unlocked. The cash path has returned earlier and leaves the flag alone.
    if (unlocked) season.*unlock->claimFlag = true;
    return unlocked;
}

}  // namespace menus
