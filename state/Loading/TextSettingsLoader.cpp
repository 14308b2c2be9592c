/*
 * Forwards to the engine's single global settings slot and keeps no copy, so a later set replaces
 * the earlier.
 */
#include "state/Loading/TextSettingsLoader.h"

#include "engine/text/TextGlobalSettings.h"

namespace state {

engine::TextGlobalSettings* TextSettingsLoader::settings() {
    return engine::TextGlobalSettings::Global();
}

void TextSettingsLoader::SetSettings(engine::TextGlobalSettings* value) {
    engine::TextGlobalSettings::SetGlobal(value);
}

}  // namespace state
