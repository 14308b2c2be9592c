/*
 * Applies the locale's font, then lets the base class write the string.
 */
#include "core/Localization/LocalizedFontTextComponent.h"

#include "core/Localization/LocaleManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace core {

void LocalizedFontTextComponent::UpdateString(const std::string& value) {
    // The text found is kept in target, because the base class's SetText does nothing without one.
    if (!target) target = gameObject()->GetComponent<engine::Text>();
    if (engine::Text* text = target.Get()) LocaleManager::SetLocaleFont(*text, changeMaterial);
    LocalizedTextComponent::UpdateString(value);
}

}  // namespace core
