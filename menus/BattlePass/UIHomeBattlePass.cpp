/*
 * Keeps the home screen's pass button in step with the player level and the season. PreUpdate
 * picks the icon and, once the pass is unlocked, compares the season's end with the current UTC
 * time. A tap tests the level again.
 */
#include "menus/BattlePass/UIHomeBattlePass.h"

#include <optional>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/PopupBattlePassElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Home/HomeViewport.h"
#include "menus/Toast/SimpleNotification.h"
#include "state/BattlePass/BattlePassDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace menus {

// Missing game play data counts as locked.
bool UIHomeBattlePass::Unlocked() const {
    return m_GamePlayData && m_GamePlayData->CurrentLevel() >= kUnlockLevel;
}

void UIHomeBattlePass::PreUpdate() {
    const bool unlocked = Unlocked();
    if (m_IconImage) m_IconImage->SetSprite(unlocked ? m_ActiveSprite : m_LockSprite);
    if (unlocked) LoadBattlePass();
}

void UIHomeBattlePass::LoadBattlePass() {
    if (!m_BattlePassDataSO || !m_GamePlayData || !m_GamePlayData->Data()) return;
    const state::BattlePassData* season = m_GamePlayData->Data()->BattlePassData().get();
    const std::optional<engine::DateTime> end =
        season ? core::DateTimeUtilities::ToTime(season->timeEndBattlePass) : std::nullopt;
    // A missing season or an unreadable end time counts as ended, and so does an end exactly equal
    // to now.
    if (!end || *end <= core::Clock::UtcNow()) {
        m_BattlePassDataSO->ResetBattlePass();
    } else {
        // Called for its effect on the pass progress; the returned bar is not needed here.
        m_BattlePassDataSO->UpdateContentBar();
    }
}

void UIHomeBattlePass::OnClick_BattlePass() {
    if (Unlocked()) {
        Travion::GameCommand::Add<Travion::PopupBattlePassElement>().Build();
        return;
    }
    const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    // The toast is placed from the button's position, or from the middle of the view when it has
    // no rect.
    SimpleNotification::ShowLocalize(
        "season_level_reach", rect ? HomeViewportPoint(*rect) : engine::Vector2{0.5f, 0.5f}, kToastOffset);
}

}  // namespace menus
