#pragma once

#include "core/UISelectable/CommonButtonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace core {

// A tab button: the common scale look, an on/off background sprite, and showing or hiding the tab.
class GuildTabButtonAnimation : public CommonButtonAnimation {
public:
    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool value);
    // Shows or hides the tab's own object.
    void IsActive(bool value);

    engine::Ref<engine::Image> m_Background;  // shows the on or off sprite
    engine::Ref<engine::Sprite> m_OnSprite;   // background while on
    engine::Ref<engine::Sprite> m_OffSprite;  // background while off

private:
    bool m_IsOn = false;  // the tab is selected
};

}  // namespace core
