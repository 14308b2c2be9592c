/*
 * Makes the item icon list and the reward fly channel on demand and keeps both in the
 * AssetDatabase, where later calls look first. Items() turns atlas sprites into item data;
 * Channel() stores two prefab builders that run FlyParts on the root they are given. The flies
 * fetch their icons through Items(), so callers need no set order.
 */
#include "app/menus/RewardAssets.h"

#include <string>

#include "app/menus/MenuUiKit.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "core/RewardAnimation/RewardCashItemAnimation.h"
#include "core/RewardAnimation/RewardItemAnimationChannel.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace app::menus {
namespace {

using namespace engine;

constexpr int kCoins = 6;  // coins of the cash fly

// The icon and amount of a fly on a stretched root.
template <class T>
T* FlyParts(GameObject& root) {
    // T must offer the fields set below. The root has to come without a RectTransform, since one
    // is added here before the item is placed under it. The amount is a child of the item and so
    // moves with it.
    root.AddComponent<RectTransform>();
    auto* animation = root.AddComponent<T>();
    animation->m_ItemManager = RewardAssets::Items();
    RectTransform* item = MenuUiKit::Box(root, "Item", {0.5f, 0.5f}, {200, 200});
    animation->m_ItemTransform = item;
    animation->m_IconGraphic = MenuUiKit::Panel(*item, {1, 1, 1, 1});
    animation->m_IconGraphic->SetPreserveAspect(true);
    RectTransform* amount = MenuUiKit::Box(*item->gameObject(), "Amount", {0.5f, 0.0f}, {240, 70}, {0, -30});
    animation->m_Amount = MenuUiKit::Label(*amount, "", 52.0f);
    return animation;
}

}  // namespace

core::ItemManagerSO* RewardAssets::Items() {
    if (auto* items = AssetDatabase::Find<core::ItemManagerSO>(kItemManager)) return items;
    auto* items = AssetDatabase::Create<core::ItemManagerSO>(kItemManager);
    const auto* atlas = Resources::Load<SpriteAtlas>(kIconAtlas);
    // Types are walked from 0 up to the first without a name, so they must be numbered without
    // gaps: with names for 0, 1 and 2 but not 3, a named type 4 is never reached.
    for (int32_t type = 0; !core::kItemTypeNames.NameOf(static_cast<core::ItemType>(type)).empty(); ++type) {
        const auto itemType = static_cast<core::ItemType>(type);
        const std::string name(core::kItemTypeNames.NameOf(itemType));
        Sprite* sprite = atlas ? atlas->GetSprite(name) : nullptr;
        // A type without a sprite gets no entry, but the walk goes on. Without the atlas that
        // holds for every type and the list stays empty.
        if (!sprite) continue;
        auto* data = AssetDatabase::Create<core::ItemData>(name + "Icon");
        data->itemType = itemType;
        data->m_IconSprite = sprite;
        items->m_ItemData.push_back(data);
    }
    return items;
}

core::RewardItemAnimationChannel* RewardAssets::Channel() {
    if (auto* channel = AssetDatabase::Find<core::RewardItemAnimationChannel>(kChannel)) return channel;
    auto* channel = AssetDatabase::Create<core::RewardItemAnimationChannel>(kChannel);
    channel->m_PrefabNormal = {"RewardItem",
                               [](GameObject& root) { FlyParts<core::RewardItemAnimation>(root); }};
    channel->m_PrefabCash = {"RewardCash", [](GameObject& root) { CashFly(root); }};
    return channel;
}

core::RewardCashItemAnimation* RewardAssets::CashFly(GameObject& root) {
    auto* cash = FlyParts<core::RewardCashItemAnimation>(root);
    // The cash icon is fixed here, while the normal fly is built with no sprite set.
    cash->m_IconGraphic->SetSprite(Items()->GetSprite(core::ItemType::Cash));
    for (int i = 0; i < kCoins; ++i) {
        RectTransform* coin = MenuUiKit::Box(root, "Coin", {0.5f, 0.5f}, {70, 70});
        MenuUiKit::Panel(*coin, MenuUiKit::kButton);
        coin->gameObject()->SetActive(false);
        cash->m_Coin.emplace_back(coin);
    }
    return cash;
}

}  // namespace app::menus
