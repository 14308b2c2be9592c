/*
 * Looks sprites up by index or name; destroyed entries keep their slots, and Get turns a failed
 * search's -1 into null.
 */
#include "engine/ui/SpriteAsset.h"

namespace engine {

Sprite* SpriteAsset::Get(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return m_Sprites[static_cast<size_t>(index)].Get();
}

int SpriteAsset::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < m_Sprites.size(); ++i)
        if (const Sprite* s = m_Sprites[i].Get(); s && s->name() == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
