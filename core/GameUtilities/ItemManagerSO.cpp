#include "core/GameUtilities/ItemManagerSO.h"

namespace core {

engine::Sprite* ItemManagerSO::GetSprite(ItemType type) {
    InitItemDictionary();
    const auto it = m_ItemDataDictionary->find(type);
    return it != m_ItemDataDictionary->end() && it->second ? it->second->GetSprite() : nullptr;
}

void ItemManagerSO::InitItemDictionary() {
    if (m_ItemDataDictionary) return;
    m_ItemDataDictionary.emplace();
    // From the last entry to the first, so the first entry of a type listed twice wins.
    for (auto it = m_ItemData.rbegin(); it != m_ItemData.rend(); ++it)
        if (*it) (*m_ItemDataDictionary)[(*it)->itemType] = *it;
    m_ItemData.clear();
}

}  // namespace core
