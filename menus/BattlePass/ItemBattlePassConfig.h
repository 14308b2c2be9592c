#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/Seams/ItemType.h"
#include "engine/core/DataAsset.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace core {
class ItemManagerSO;
}

namespace state {
class BaseVehicleDataSO;
class BattlePassData;
class BattlePassDataSO;
class EconomicEventChannelSO;
}  // namespace state

namespace menus {

// A garage item that a pass level grants, and the cash given in its place once the player owns it.
struct PassUnlock {
    enum class Kind { Body, Color, Wheel };

    Kind kind = Kind::Body;
    state::BaseVehicleDataSO* item = nullptr;          // none when the catalogue has no such item
    bool state::BattlePassData::*claimFlag = nullptr;  // set when the pass itself grants the item
    int32_t cashInstead = 0;
    const char* label = "";  // shown under the item's icon

    bool Owned() const;
};

// The look of the pass rows: backgrounds, the cash icon and the icon and amount of each level's reward.
class ItemBattlePassConfig : public engine::DataAsset {
public:
    static constexpr int32_t kCarCashInstead = 1000;
    static constexpr int32_t kItemCashInstead = 200;
    static constexpr float kIconSize = 170.0f;       // the longer side of an icon
    static constexpr float kLargeIconSize = 300.0f;  // of a car or the wheel
    enum Background { Claimed = 0, UnclaimedFree = 1, UnclaimedVip = 2 };

    // The icon and amount of pass level i's VIP or free reward.
    void SetUpIcon(int32_t i, engine::Image* icon, engine::Text* text, bool isVip);
    // The garage item behind a pass car, colour or wheel type; none for other types.
    std::optional<PassUnlock> Unlockable(core::ItemType type) const;
    // The season record, or none before the save is loaded.
    state::BattlePassData* Season() const;

    // ------------------------------------------------------------------ set in the asset
    std::array<engine::Sprite*, 3> m_Background{};  // by Background
    engine::Sprite* m_CashSprite = nullptr;
    state::BattlePassDataSO* m_BattlePassData = nullptr;
    core::ItemManagerSO* m_ItemManager = nullptr;                    // the item icons
    state::EconomicEventChannelSO* m_EconomicDataChannel = nullptr;  // its catalogue
};

}  // namespace menus
