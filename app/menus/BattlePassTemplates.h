#pragma once

#include <cstdint>

#include "engine/core/Prefab.h"
#include "menus/BattlePass/UIHomeBattlePass.h"

namespace engine {
class GameObject;
}

namespace menus {
class ItemBattlePassConfig;
}  // namespace menus

namespace app::menus {

// The battle pass's screens: the popup with its progress, countdown and one row per pass level, the VIP
// offer, and the home screen's battle-pass button.
class BattlePassTemplates {
public:
    static constexpr const char* kPopupKey = "Flow/PopupBattlePassElement";
    static constexpr const char* kOfferKey = "Flow/PopupPurchaseBattlePassElement";
    static constexpr const char* kAtlas = "BattlePass";
    static constexpr const char* kConfig = "ItemBattlePassConfig";
    static constexpr int32_t kVipOfferId = 7;  // the VIP pass's store config

    static void Register();
    static engine::Prefab BuildPopup();
    static engine::Prefab BuildOffer();
    // A pass row; the popup fills it in.
    static engine::Prefab BuildRow();
    // The home screen's button in the view, its sub-view answered.
    static ::menus::UIHomeBattlePass* HomeButton(engine::GameObject& view);
    // The rows' look, wired to the loaded assets.
    static ::menus::ItemBattlePassConfig* Config();
};

}  // namespace app::menus
