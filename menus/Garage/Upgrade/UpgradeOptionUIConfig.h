#pragma once

#include <array>

#include "engine/core/DataAsset.h"
#include "engine/ui/Sprite.h"

namespace menus {

// The sprites of an upgrade row: index 0 while steps remain, 1 at the maximum.
class UpgradeOptionUIConfig : public engine::DataAsset {
public:
    std::array<engine::Sprite*, 2> background{};  // the row's background
    std::array<engine::Sprite*, 2> fill{};        // the row's bar
};

}  // namespace menus
