#pragma once

#include "core/UISelectable/CommonButtonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace core {

// The common scale look plus a sprite swap: the disabled sprite while Disabled, the normal one on Normal.
class ChangeSpriteButtonAnimation : public CommonButtonAnimation {
public:
    void OnNormal() override;
    void OnDisabled() override;

    engine::Ref<engine::Image> m_ImageGraphic;    // whose override sprite is swapped
    engine::Ref<engine::Sprite> m_NormalSprite;   // shown on Normal
    engine::Ref<engine::Sprite> m_DisableSprite;  // shown while Disabled
};

}  // namespace core
