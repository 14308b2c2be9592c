#pragma once

#include <cstdint>
#include <vector>

#include "core/Layout/VerticalSortContent.h"
#include "core/Seams/ItemType.h"
#include "core/UISelectable/UIButton.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "menus/BattlePass/ItemBattlePass.h"

namespace state {
class BattlePassData;
class BattlePassDataSO;
class EconomicEventChannelSO;
class FinanceDataSO;
class GamePlayDataSO;
}  // namespace state

namespace menus {

class ItemBattlePassConfig;

// The battle-pass popup: one row per pass level with its free and VIP rewards, the progress bar, the
// season countdown that closes the popup at zero, the VIP offer and the skip of the current level by a
// rewarded advert. It grants the claimed rewards itself.
class PopupBattlePassManager : public Travion::TravionUICanvas {
public:
    static constexpr int32_t kLevelTextCap = 31;   // the level text never reads more
    static constexpr float kCountdownTick = 1.0f;  // real seconds

    void OnActive() override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnReFocus() override;

    void InitContent();
    void UpdateUI();
    void UpdateProgress();

    // ------------------------------------------------------------------ bound in the template
    void OnClick_Purchase();
    // From the current row's skip button.
    void OnClick_Skip();
    // Grants the VIP or free reward of pass level id once: it must be reached, not yet claimed and, for the
    // VIP side, the VIP pass bought. Only a granted reward is recorded as claimed.
    void ClaimReward(int32_t id, bool isVip);

    // ------------------------------------------------------------------ set in the template
    state::GamePlayDataSO* m_GamePlayData = nullptr;
    state::FinanceDataSO* m_FinanceData = nullptr;
    state::EconomicEventChannelSO* m_EconomicDataChannel = nullptr;
    state::BattlePassDataSO* m_BattlePassData = nullptr;
    ItemBattlePassConfig* m_GraphicConfig = nullptr;  // the rows' look, and the items behind pass rewards
    engine::Prefab m_ItemTemplate;                    // a row
    engine::Ref<engine::Transform> m_ItemContainer;
    engine::Ref<core::VerticalSortContent> m_SortContent;
    engine::Ref<engine::Image> m_FillAmount;  // the progress
    engine::Ref<engine::Text> m_CurrentLevel;
    engine::Ref<engine::Text> m_FillAmountText;
    engine::Ref<engine::Text> m_TimeCountdown;
    engine::Ref<core::UIButton> m_UnlockVipButton;

    // ------------------------------------------------------------------ run time
    std::vector<engine::Ref<Scripts::BattlePass::ItemBattlePass>> m_Content;  // the rows, by level

private:
    state::BattlePassData* Season() const;
    // Credits a currency or unlocks the garage item (cash when owned); false when nothing was granted.
    bool Grant(state::BattlePassData& season, core::ItemType type, int32_t amount);
    // Nothing is granted for this type at all.
    bool GrantsNothing(core::ItemType type) const;
    void StartCountdown();

    engine::Coroutine m_Countdown;  // the running season countdown
};

}  // namespace menus
