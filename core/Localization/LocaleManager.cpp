/*
 * Keeps one shared state for the selected locale: its font, its material presets and the
 * listeners. Initialization selects the saved locale, runs ChangeHandler once directly and then
 * subscribes it, so later selections take the same path: save the code, load the assets, tell the
 * listeners. SetLocaleFont only reads that state, so a text already shown needs another call after
 * a change.
 */
#include "core/Localization/LocaleManager.h"

#include <string>

#include "core/Localization/FontAsset.h"
#include "core/Localization/FontMaterialContainer.h"
#include "engine/core/ResettableState.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/log/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"
#include "platform/prefs/PlayerPrefs.h"

namespace core {

namespace {

constexpr const char* kLocaleKey = "PlayerLocale";
constexpr const char* kDefaultLocale = "en";
constexpr const char* kAssetTable = "KestrunAsset";

// The material's look id, whole part only (2.7 and 2.0 both read 2).
int32_t LookId(const engine::Material* material, int32_t propertyId) {
    // A missing material reads as 0 and so matches a preset whose id is 0.
    return material ? static_cast<int32_t>(material->GetFloat(propertyId)) : 0;
}

void ApplyFont(engine::Text& text, const FontAsset& asset) {
    text.SetFont(asset.font);
    if (asset.material) text.SetMaterial(asset.material);
}

}  // namespace

LocaleManager::State& LocaleManager::GetState() {
    return engine::ResettableState<State>();
}

int32_t LocaleManager::MaterialId() {
    static const int32_t id = engine::Shader::PropertyToID("_MaterialID");
    return id;
}

engine::Event<>& LocaleManager::OnLocaleChange() {
    return GetState().onLocaleChange;
}
FontAsset* LocaleManager::CurrentFontAsset() {
    return GetState().currentFontAsset;
}
FontMaterialContainer* LocaleManager::Preset() {
    return GetState().preset;
}

void LocaleManager::Initialization() {
    State& state = GetState();
    if (state.initialized) return;
    SetLocale();
    // The direct call loads the assets even when SetLocale has selected nothing.
    ChangeHandler(engine::LocalizationSettings::SelectedLocale());
    // Removing first leaves a single subscription if one already exists, so a change is not
    // handled twice.
    engine::LocalizationSettings::SelectedLocaleChanged.Remove(&LocaleManager::ChangeHandler);
    engine::LocalizationSettings::SelectedLocaleChanged.Add(&LocaleManager::ChangeHandler);
    state.initialized = true;
}

void LocaleManager::SetLocale() {
    const std::string code = platform::PlayerPrefs::GetString(kLocaleKey, kDefaultLocale);
    // An unknown code leaves the selection as it is; the handler call in Initialization then
    // overwrites the saved code with that of the locale really selected.
    if (const engine::Locale* locale = engine::LocalizationSettings::GetLocale(code))
        engine::LocalizationSettings::SetSelectedLocale(locale);
}

void LocaleManager::ChangeHandler(const engine::Locale* locale) {
    State& state = GetState();
    // Without a locale "en" is saved, while the asset lookups below still receive the null.
    const std::string code = locale ? locale->code : kDefaultLocale;
    platform::PlayerPrefs::SetString(kLocaleKey, code);
    if (auto* font =
            engine::LocalizationSettings::GetLocalizedAsset<FontAsset>(kAssetTable, "TextFont", locale)) {
        state.currentFontAsset = font;
    } else {
        engine::Debug::LogWarning("No text font for locale " + code + "; the current font stays.");
    }
    // Unlike the font, the old presets are not kept when the lookup finds none; SetLocaleFont then
    // stops after applying the font.
    state.preset = engine::LocalizationSettings::GetLocalizedAsset<FontMaterialContainer>(
        kAssetTable, "MaterialPreset", locale);
    state.onLocaleChange.Raise();
}

void LocaleManager::SetLocaleFont(engine::Text& text, bool changeMaterial) {
    const State& state = GetState();
    const FontAsset* current = state.currentFontAsset;
    // A text that already has the font returns here with its material untouched, even when
    // changeMaterial is set.
    if (!current || text.font() == current->font) return;
    if (!changeMaterial) {
        ApplyFont(text, *current);
        return;
    }
    // Read before ApplyFont, which may replace the material that carries the id.
    const int32_t id = LookId(text.material(), MaterialId());
    ApplyFont(text, *current);
    if (!state.preset) return;
    for (engine::Material* material : state.preset->materialPreset) {
        // The first match wins: a text whose look reads 2 gets the first preset reading 2. With no
        // match, the material left by ApplyFont stays.
        if (material && LookId(material, MaterialId()) == id) {
            text.SetMaterial(material);
            return;
        }
    }
}

}  // namespace core
