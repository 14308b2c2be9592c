/*
 * Adds an override sprite swap to the scale look.
 */
#include "core/UISelectable/ChangeSpriteButtonAnimation.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace core {

void ChangeSpriteButtonAnimation::OnNormal() {
    // The active check inside the base ends only the scale part, so the normal sprite is set even
    // while active is false.
    CommonButtonAnimation::OnNormal();
    if (engine::Image* image = m_ImageGraphic.Get()) image->SetOverrideSprite(m_NormalSprite.Get());
}

void ChangeSpriteButtonAnimation::OnDisabled() {
    if (!active) return;
    if (engine::Image* image = m_ImageGraphic.Get()) image->SetOverrideSprite(m_DisableSprite.Get());
}

}  // namespace core
