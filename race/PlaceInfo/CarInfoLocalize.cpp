/*
 * Keeps a tag's text in the current locale's font and caches the localised default name. Enabling
 * sets the font and then subscribes to locale changes. Each change drops the cached name before
 * the virtual SetUpLocale runs, so an override that asks for the default name gets the new
 * language. The cache is shared by all tags rather than held in each one.
 */
#include "race/PlaceInfo/CarInfoLocalize.h"

#include <optional>

#include "core/Localization/LocaleManager.h"
#include "engine/core/ResettableState.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizationSettings.h"

namespace race {
namespace {

struct DefaultNameCache {
    std::optional<std::string> name;  // _localeDefaultName: the localised default name, once read
    std::string localeCode;           // the locale it was read in
};

std::string SelectedLocaleCode() {
    const engine::Locale* locale = engine::LocalizationSettings::SelectedLocale();
    return locale ? locale->code : std::string();
}

}  // namespace

std::string CarInfoLocalize::GetDefaultName() {
    DefaultNameCache& cache = engine::ResettableState<DefaultNameCache>();
    // Also read again when the locale changed while no tag was listening.
    const std::string code = SelectedLocaleCode();
    if (!cache.name || cache.localeCode != code) {
        cache.name = engine::LocalizationSettings::GetLocalizedString("KestrunString", "player");
        cache.localeCode = code;
    }
    // Returned as a copy, so a later reset of the cache leaves the caller's string intact.
    return *cache.name;
}

void CarInfoLocalize::OnEnable() {
    SetUpLocale();
    core::LocaleManager::OnLocaleChange().Add(this, &CarInfoLocalize::OnLocaleChange);
}

void CarInfoLocalize::SetUpLocale() {
    if (engine::Text* text = target.Get()) core::LocaleManager::SetLocaleFont(*text, false);
}

void CarInfoLocalize::OnDisable() {
    core::LocaleManager::OnLocaleChange().Remove(this, &CarInfoLocalize::OnLocaleChange);
}

void CarInfoLocalize::OnLocaleChange() {
    engine::ResettableState<DefaultNameCache>().name.reset();
    SetUpLocale();
}

engine::Transform* CarInfoLocalize::Frame() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

engine::Transform* CarInfoLocalize::Content() const {
    engine::Transform* frame = Frame();
    return frame && frame->childCount() > 0 ? frame->GetChild(0) : nullptr;
}

// The content is a child of the frame, so their scales multiply. In the name look the text ends at
// 0.8 * 0.625 = 0.5 across and 0.5 * 1 = 0.5 down, which widens the frame without stretching the
// letters.
void CarInfoLocalize::SetLook(engine::Vector3 frameScale, engine::Vector3 contentScale) const {
    if (engine::Transform* frame = Frame()) frame->SetLocalScale(frameScale);
    if (engine::Transform* content = Content()) content->SetLocalScale(contentScale);
}

void CarInfoLocalize::SetText(const std::string& text) const {
    if (engine::Text* label = target.Get()) label->SetText(text);
}

}  // namespace race
