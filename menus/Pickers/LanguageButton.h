#pragma once

#include "engine/core/Component.h"
#include "engine/localization/Locale.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace menus {

class PopupLanguageManager;

// One language of the language popup: its label, and a tick when it is the chosen one.
class LanguageButton : public engine::Component {
public:
    // Places the tick left of the label.
    void SetUp(PopupLanguageManager* manager, const engine::Locale* locale);
    // Bound to the button.
    void OnClick();
    // Selected: tick shown and label white; else tick hidden and label blue-grey.
    void OnValueChange(bool isSelected);

    const engine::Locale* locale = nullptr;
    engine::Ref<engine::Text> m_Content;              // the label
    engine::Ref<engine::RectTransform> m_CheckImage;  // the tick
    PopupLanguageManager* m_Manager = nullptr;

    static constexpr float kTickGap = 40.0f;
};

}  // namespace menus
