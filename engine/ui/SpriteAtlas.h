#pragma once

#include <string_view>

#include "engine/ui/SpriteAsset.h"

namespace engine {

// Sprites found by their names, as pickers and flags look them up. The sprites are assets of the
// asset database; the atlas only refers to them.
class SpriteAtlas : public SpriteAsset {
public:
    // The first sprite of the name, or null (also when it was destroyed).
    Sprite* GetSprite(std::string_view name) const { return Get(IndexOf(name)); }
};

}  // namespace engine
