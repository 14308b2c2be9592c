#pragma once

#include <memory>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/ui/SpriteAsset.h"

namespace engine {

class Font;

// The text renderer's global settings: the font and the inline-sprite asset of every text that sets none.
// Without installed settings texts use the default font and no sprites.
class TextGlobalSettings : public DataAsset {
public:
    // The installed settings; none until installed (and after an engine reset).
    static TextGlobalSettings* Global();
    static void SetGlobal(TextGlobalSettings* settings);

    std::shared_ptr<Font> defaultFont;    // none: the engine's default font
    Ref<SpriteAsset> defaultSpriteAsset;  // none: inline sprites are not drawn
};

}  // namespace engine
