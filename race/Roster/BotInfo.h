#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace race {

// An invented opponent as a tag shows it.
struct BotInfo {
    std::string name;                  // shown name
    engine::Ref<engine::Sprite> flag;  // flag sprite; none when its code has no sprite
};

}  // namespace race
