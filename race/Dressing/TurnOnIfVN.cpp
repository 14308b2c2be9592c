/*
 * Picks visibility and texture from the system language once, at start.
 */
#include "race/Dressing/TurnOnIfVN.h"

#include "engine/localization/SystemLanguage.h"

namespace race {

void TurnOnIfVN::Start() {
    const bool vietnamese = engine::SystemLanguage::LanguageCode() == "vi";
    // Objects are also switched off explicitly, so those active in the template vanish elsewhere.
    for (const engine::Ref<engine::GameObject>& object : objects)
        if (engine::GameObject* shown = object.Get()) shown->SetActive(vietnamese);
    if (engine::Material* material = exchangeMaterial.Get())
        material->SetTexture(MAIN_TEX, vietnamese ? exchangeTexture.Get() : baseTexture.Get());
}

}  // namespace race
