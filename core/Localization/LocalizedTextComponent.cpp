/*
 * Writes each refreshed string to the text and then hands the same string to the engine's event,
 * so the text is already up to date when the engine's own handling runs.
 */
#include "core/Localization/LocalizedTextComponent.h"

#include "engine/ui/Text.h"

namespace core {

void LocalizedTextComponent::UpdateString(const std::string& value) {
    SetText(value);
    engine::LocalizeStringEvent::UpdateString(value);
}

void LocalizedTextComponent::SetText(std::string_view text) {
    if (engine::Text* t = target.Get()) t->SetText(text);
}

void LocalizedTextComponent::SetText(std::span<const char> chars, int start, int length) {
    if (engine::Text* t = target.Get()) t->SetText(chars, start, length);
}

void LocalizedTextComponent::SetColor(engine::Color color) {
    if (engine::Text* t = target.Get()) t->SetColor(color);
}

}  // namespace core
