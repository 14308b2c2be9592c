#pragma once

#include "engine/core/Prefab.h"

namespace engine {
class RectTransform;
}

namespace race {
class UICollectKey;
}

namespace app {

// The race HUD's key part and the key hint overlay it loads by key.
class CollectKeyTemplates {
public:
    static constexpr const char* kOverlayKey = "UICollectKeySlowMotion";       // the hint overlay's key
    static constexpr const char* kCollectKeyChannel = "CollectKeyChannel";     // a key was collected
    static constexpr const char* kSlowMotionChannel = "SlowMotionKeyChannel";  // show the key hint

    // Adds the hint overlay's template under its key.
    static void Register();
    static engine::Prefab Overlay();
    // Builds the key part stretched over the HUD's rectangle, its key graphic hidden. The HUD hands it the
    // race's player car when a race starts.
    static race::UICollectKey* AddTo(engine::RectTransform& hud);
};

}  // namespace app
