#pragma once

#include <cstdint>

#include "engine/ui/Image.h"
#include "menus/Home/HomeSubUI.h"

namespace engine {
class Sprite;
}

namespace state {
class BattlePassDataSO;
class GamePlayDataSO;
}  // namespace state

namespace menus {

// The home screen's battle-pass button: locked below player level 10; from there each refresh starts a new
// season once the old one has ended, or runs the pending pass level-ups.
class UIHomeBattlePass : public HomeSubUI {
public:
    static constexpr int32_t kUnlockLevel = 10;
    static constexpr float kToastOffset = 160.0f;

    void PreUpdate() override;
    // Opens the popup, or below the unlock level tells the player when it opens.
    void OnClick_BattlePass();

    // ------------------------------------------------------------------ set in the template
    state::GamePlayDataSO* m_GamePlayData = nullptr;
    state::BattlePassDataSO* m_BattlePassDataSO = nullptr;
    engine::Ref<engine::Image> m_IconImage;
    engine::Sprite* m_ActiveSprite = nullptr;
    engine::Sprite* m_LockSprite = nullptr;

private:
    bool Unlocked() const;
    void LoadBattlePass();
};

}  // namespace menus
