#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/Seams/ItemType.h"
#include "engine/core/DataAsset.h"

namespace engine {
class Sprite;
}

namespace core {

// One item type's icon.
class ItemData : public engine::DataAsset {
public:
    virtual engine::Sprite* GetSprite() const { return m_IconSprite; }

    ItemType itemType = ItemType::Cash;       // the item it shows
    engine::Sprite* m_IconSprite = nullptr;   // its icon
};

// The icons of the item types.
class ItemManagerSO : public engine::DataAsset {
public:
    // The icon of a type, or none when the list has no entry for it.
    engine::Sprite* GetSprite(ItemType type);

    std::vector<ItemData*> m_ItemData;  // editor-set list, dropped once the map is built
private:
    void InitItemDictionary();

    std::optional<std::unordered_map<ItemType, ItemData*>> m_ItemDataDictionary;  // built on first use
};

}  // namespace core
