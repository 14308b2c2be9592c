#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Scripts::Data {
class ItemBattlePass;
}

namespace menus {
class ItemBattlePassConfig;
class PopupBattlePassManager;
}  // namespace menus

namespace Scripts::BattlePass {

// One row of the battle-pass popup: a pass level with its free and VIP rewards, their locks, claimed marks
// and claim buttons, and the skip button on the current level.
class ItemBattlePass : public engine::Component {
public:
    // Shows level i: reached or not, the current level or not, the claims of the progress record and
    // whether the VIP pass is bought.
    void UpdateData(int32_t i, bool reached, bool current, const Scripts::Data::ItemBattlePass& progress,
                    bool vip);

    // ------------------------------------------------------------------ bound in the template
    // After an interstitial, the manager claims the row's VIP or free reward.
    void OnClick_ClaimVip();
    void OnClick_ClaimNormal();
    void OnClick_Skip();

    // ------------------------------------------------------------------ set in the template
    menus::ItemBattlePassConfig* m_GraphicConfig = nullptr;
    engine::Ref<engine::GameObject> m_ButtonAds;      // the skip button
    engine::Ref<engine::Text> m_CurrentLevel;         // the level number
    engine::Ref<engine::GameObject> m_ActiveGraphic;  // the reached mark
    engine::Ref<engine::GameObject> m_VipLock;
    engine::Ref<engine::GameObject> m_VipClaimed;
    engine::Ref<engine::GameObject> m_VipButtonClaim;
    engine::Ref<engine::Image> m_VipIcon;
    engine::Ref<engine::Text> m_VipAmount;
    engine::Ref<engine::Image> m_VipBackground;
    engine::Ref<engine::GameObject> m_NormalLock;
    engine::Ref<engine::GameObject> m_NormalClaimed;
    engine::Ref<engine::GameObject> m_NormalButtonClaim;
    engine::Ref<engine::Image> m_NormalIcon;
    engine::Ref<engine::Text> m_NormalAmount;
    engine::Ref<engine::Image> m_NormalBackground;

    // ------------------------------------------------------------------ run time
    engine::Ref<menus::PopupBattlePassManager> m_Manager;
    int32_t id = 0;  // the row's pass level index

private:
    void Claim(bool isVip, const char* placement);
};

}  // namespace Scripts::BattlePass
