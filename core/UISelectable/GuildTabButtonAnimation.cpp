/*
 * Stores a tab's on state and swaps its background sprite to match; IsActive is a setter that
 * shows or hides the whole tab object.
 */
#include "core/UISelectable/GuildTabButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace core {

void GuildTabButtonAnimation::SetIsOn(bool value) {
    m_IsOn = value;
    if (engine::Image* background = m_Background.Get())
        background->SetSprite(value ? m_OnSprite.Get() : m_OffSprite.Get());
}

void GuildTabButtonAnimation::IsActive(bool value) {
    gameObject()->SetActive(value);
}

}  // namespace core
