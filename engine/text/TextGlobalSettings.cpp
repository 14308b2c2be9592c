/*
 * Keeps the installed text settings in a single resettable state entry that the getter and setter
 * share, so installing new settings replaces the previous ones.
 */
#include "engine/text/TextGlobalSettings.h"

#include "engine/core/ResettableState.h"

namespace engine {
namespace {
struct InstalledTextSettings {
    Ref<TextGlobalSettings> settings;  // the global settings
};
}  // namespace

TextGlobalSettings* TextGlobalSettings::Global() {
    return ResettableState<InstalledTextSettings>().settings.Get();
}

void TextGlobalSettings::SetGlobal(TextGlobalSettings* settings) {
    ResettableState<InstalledTextSettings>().settings = settings;
}

}  // namespace engine
