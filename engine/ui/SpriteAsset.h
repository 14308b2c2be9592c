#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/ui/Sprite.h"

namespace engine {

// The sprites a text can show inline with <sprite=N> or <sprite name="x">.
class SpriteAsset : public DataAsset {
public:
    void Add(Sprite* sprite) { m_Sprites.emplace_back(sprite); }
    int count() const { return static_cast<int>(m_Sprites.size()); }
    // The sprite at the index, or null (also when it was destroyed).
    Sprite* Get(int index) const;
    // The index of the first sprite with the name, or -1.
    int IndexOf(std::string_view name) const;

private:
    std::vector<Ref<Sprite>> m_Sprites;  // in index order
};

}  // namespace engine
