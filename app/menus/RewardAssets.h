#pragma once

namespace engine {
class GameObject;
}

namespace core {
class ItemManagerSO;
class RewardCashItemAnimation;
class RewardItemAnimationChannel;
}  // namespace core

namespace app::menus {

// The shared reward assets: the item icons, cut from the "Items" sprite catalogue, and the pool of reward
// flies with their normal and cash templates. Made on first use and kept.
class RewardAssets {
public:
    static constexpr const char* kItemManager = "ItemManager";
    static constexpr const char* kChannel = "RewardItemAnimationChannel";
    static constexpr const char* kIconAtlas = "Items";

    static core::ItemManagerSO* Items();
    static core::RewardItemAnimationChannel* Channel();
    // The cash fly on a stretched root: the cash icon, its amount and the coins that fly to the counter.
    static core::RewardCashItemAnimation* CashFly(engine::GameObject& root);
};

}  // namespace app::menus
