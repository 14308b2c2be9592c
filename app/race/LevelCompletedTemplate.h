#pragma once

#include "engine/core/Prefab.h"

namespace app {

// The results screen of a normal level race, registered under its element's key.
class LevelCompletedTemplate {
public:
    static constexpr const char* kKey = "Flow/LevelCompletedElement";
    static constexpr const char* kSpritesAtlas = "Results";  // cups and medals

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app
