#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace engine {
struct Locale;
class Text;
}  // namespace engine

namespace core {

class FontAsset;
class FontMaterialContainer;

// Restores the player's locale at start-up, saves every later change in "PlayerLocale", loads the
// locale's font and material presets from the asset table "KestrunAsset" and tells listeners.
class LocaleManager {
public:
    // Once per run, after the localisation service has initialised.
    static void Initialization();
    // Gives the text the current locale's font; with changeMaterial also the preset material whose
    // "_MaterialID" matches the text's current one. Nothing while no locale font is known.
    static void SetLocaleFont(engine::Text& text, bool changeMaterial);

    // Raised after each locale change, once the new font and presets are loaded.
    static engine::Event<>& OnLocaleChange();
    static FontAsset* CurrentFontAsset();
    static FontMaterialContainer* Preset();

private:
    struct State {
        engine::Event<> onLocaleChange;           // listeners of OnLocaleChange
        FontAsset* currentFontAsset = nullptr;    // font of the current locale
        FontMaterialContainer* preset = nullptr;  // material presets of the current locale
        bool initialized = false;                 // Initialization has run
    };
    static State& GetState();
    static void SetLocale();
    static void ChangeHandler(const engine::Locale* locale);
    static int32_t MaterialId();
};

}  // namespace core
