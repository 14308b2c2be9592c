#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/localization/Locale.h"
#include "engine/ui/ScrollRect.h"
#include "menus/Pickers/LanguageButton.h"

namespace menus {

// The language popup: marks the chosen language and applies it on OK only.
class PopupLanguageManager : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Raised when the popup's element is activated.
    void OnActive();
    void OnClickLanguage(const engine::Locale* locale);
    // Bound to the OK button.
    void OnClick_OK();

    const engine::Locale* m_CurrentLocale = nullptr;           // the language chosen in the popup
    std::vector<engine::Ref<LanguageButton>> m_CurrentButton;  // one per available locale, in order
    engine::Ref<engine::ScrollRect> m_ScrollRect;

private:
    void Redraw();
};

}  // namespace menus
