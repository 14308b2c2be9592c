#pragma once

namespace engine {
class TextGlobalSettings;
}

namespace state {

// Installs the text settings that the start-up chain loaded as the text renderer's global settings.
class TextSettingsLoader {
public:
    static engine::TextGlobalSettings* settings();
    static void SetSettings(engine::TextGlobalSettings* value);
};

}  // namespace state
