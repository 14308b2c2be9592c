#pragma once

namespace core {
class ItemManagerSO;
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
};

}  // namespace app::menus
