/*
 * Runs the locale manager against a small in-memory localization database and checks the selected
 * locale, the saved player preference, the loaded font and material preset, and the change event.
 * Tables map a locale code to asset names, and the fixture creates assets under those names for
 * the manager to find. A locale change flows from LocalizationSettings into the manager, which
 * saves the code, loads the assets and then raises the event; text components refresh from there.
 * Tests call Initialization before they rely on a locale font, since until then SetLocaleFont
 * leaves a text as it is.
 */
#include <string>
#include <vector>

#include "core/Localization/FontAsset.h"
#include "core/Localization/FontMaterialContainer.h"
#include "core/Localization/LocaleManager.h"
#include "core/Localization/LocalizedFormatTextComponent.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::LocaleManager;

namespace {

// Locales fr (listed first), en and de; de has presets but no font.
void AddTables(LocalizationDatabase& database) {
    for (const char* code : {"fr", "en", "de"}) database.AddLocale({code, ""});
    database.SetString("fr", "UI", "level", "niveau");
    database.SetString("en", "UI", "level", "level");
    const struct {
        const char* locale;
        const char* font;
        const char* preset;
    } assets[] = {
        {"fr", "FontFr", "PresetFr"}, {"en", "FontEn", "PresetEn"}, {"de", "FontMissing", "PresetEn"}};
    for (const auto& a : assets) {
        database.SetAsset(a.locale, "KestrunAsset", "TextFont", a.font);
        database.SetAsset(a.locale, "KestrunAsset", "MaterialPreset", a.preset);
    }
}

class LocaleManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AddTables(LocalizationSettings::Database());
        enFont = MakeFont("FontEn");
        frFont = MakeFont("FontFr");
        enPreset = MakePreset("PresetEn", {1.0f, 2.0f, 2.9f});
        frPreset = MakePreset("PresetFr", {2.0f});
        // Reset here as well as in the initializer, because one test runs SetUp again for each of
        // its cases on the same fixture object.
        changes = 0;
        LocaleManager::OnLocaleChange().Add([this] {
            ++changes;
            // Reading the font inside the handler shows that the new font is loaded before the
            // event is raised; a check after the call could not tell the order.
            fontAtChange = LocaleManager::CurrentFontAsset();
        });
    }

    static core::FontAsset* MakeFont(const std::string& name) {
        auto* asset = AssetDatabase::Create<core::FontAsset>(name);
        // No real font file is needed, as the tests only compare which font a text holds.
        asset->font = Font::Load("/nonexistent/" + name + ".ttf");
        asset->material = AssetDatabase::Create<Material>(name + " Material");
        return asset;
    }
    static core::FontMaterialContainer* MakePreset(const std::string& name, const std::vector<float>& ids) {
        auto* preset = AssetDatabase::Create<core::FontMaterialContainer>(name);
        for (float id : ids) {
            auto* material = AssetDatabase::Create<Material>(name + std::to_string(id));
            // The preset lookup compares this property, so the order of ids is also the order in
            // which materials are tried.
            material->SetFloat("_MaterialID", id);
            preset->materialPreset.push_back(material);
        }
        return preset;
    }
    static Text* MakeText() {
        GameObject* go = GameObject::Create("label");
        go->AddComponent<RectTransform>();
        return go->AddComponent<Text>();
    }

    core::FontAsset* enFont = nullptr;
    core::FontAsset* frFont = nullptr;
    core::FontMaterialContainer* enPreset = nullptr;
    core::FontMaterialContainer* frPreset = nullptr;
    int changes = 0;                          // OnLocaleChange raises
    core::FontAsset* fontAtChange = nullptr;  // the font loaded when the last raise came
};

}  // namespace

// With nothing saved and nothing selected the manager chooses English, although French comes first
// in the locale list, and raises the event once.
TEST_F(LocaleManagerTest, FirstStartSelectsEnglishAndSavesIt) {
    LocaleManager::Initialization();
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, "en");
    EXPECT_EQ(platform::PlayerPrefs::GetString("PlayerLocale"), "en");
    EXPECT_EQ(LocaleManager::CurrentFontAsset(), enFont);
    EXPECT_EQ(LocaleManager::Preset(), enPreset);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fontAtChange, enFont);
}

TEST_F(LocaleManagerTest, SavedLocaleIsRestoredOrTheServiceSelectionSaved) {
    struct Case {
        const char* saved;
        const char* selected;  // by the service before start-up, or none
        const char* expected;
    };
    // A saved code that exists wins over the service's selection. The unknown code "xx" is
    // dropped: the selected "fr" stays and replaces it in the preferences.
    const Case cases[] = {{"fr", nullptr, "fr"}, {"fr", "en", "fr"}, {"xx", "fr", "fr"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Each case needs a fresh start-up, with the earlier preferences, selection and event
        // handlers gone; a leftover handler would make changes exceed 1.
        TearDown();
        SetUp();
        platform::PlayerPrefs::SetString("PlayerLocale", c.saved);
        if (c.selected) LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale(c.selected));
        LocaleManager::Initialization();
        EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, c.expected);
        EXPECT_EQ(platform::PlayerPrefs::GetString("PlayerLocale"), c.expected);
        EXPECT_EQ(LocaleManager::CurrentFontAsset(), frFont);
        EXPECT_EQ(LocaleManager::Preset(), frPreset);
        // Selecting a locale before Initialization raises nothing here, so the start-up itself
        // accounts for the single event.
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(LocaleManagerTest, LaterChangesAreSavedReloadedAndToldOnceEach) {
    LocaleManager::Initialization();
    // A repeated start-up must not subscribe a second time, or the one change below would be
    // counted twice.
    LocaleManager::Initialization();
    changes = 0;
    LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale("fr"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fontAtChange, frFont);
    EXPECT_EQ(LocaleManager::Preset(), frPreset);
    EXPECT_EQ(platform::PlayerPrefs::GetString("PlayerLocale"), "fr");

    // Clearing the selection falls back to English, and the fallback counts as one change, not as
    // one for the null and another for "en".
    LocalizationSettings::SetSelectedLocale(nullptr);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(platform::PlayerPrefs::GetString("PlayerLocale"), "en");
}

TEST_F(LocaleManagerTest, LocaleWithoutAFontKeepsTheCurrentFont) {
    LocaleManager::Initialization();
    LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale("fr"));
    ScopedLogCapture log;
    LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale("de"));
    EXPECT_EQ(LocaleManager::CurrentFontAsset(), frFont);
    EXPECT_EQ(LocaleManager::Preset(), enPreset);
    EXPECT_EQ(platform::PlayerPrefs::GetString("PlayerLocale"), "de");
    EXPECT_TRUE(log->Contains(LogType::Warning, "No text font for locale de; the current font stays."));
    // Start-up, the switch to French and the switch to German: a missing font does not hold back
    // the event.
    EXPECT_EQ(changes, 3);
}

// Ids are cut to whole numbers before comparing. The English presets 1.0, 2.0 and 2.9 become 1, 2
// and 2, so 2.7 matches both later ones and the earlier, index 1, is taken. A text without
// material counts as id 0, which no preset has, and so gets the font's own material.
TEST_F(LocaleManagerTest, SetLocaleFontPicksThePresetWithTheSameWholeMaterialId) {
    struct Case {
        const char* name;
        float textId;  // the text's current material's "_MaterialID"; < 0: no material
        bool changeMaterial;
        int expectedPreset;  // index into the English preset list; -1: the font's own material
    };
    const Case cases[] = {
        {"2.7 matches 2.0, the first in the list", 2.7f, true, 1},
        {"no match keeps the font's own material", 5.0f, true, -1},
        {"without changeMaterial only the font's material", 2.0f, false, -1},
        {"a text without material reads id 0", -1.0f, true, -1},
    };
    LocaleManager::Initialization();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* text = MakeText();
        if (c.textId >= 0) {
            auto* material = AssetDatabase::Create<Material>("current");
            material->SetFloat("_MaterialID", c.textId);
            text->SetMaterial(material);
        }
        LocaleManager::SetLocaleFont(*text, c.changeMaterial);
        EXPECT_EQ(text->font(), enFont->font);
        EXPECT_EQ(text->material(),
                  c.expectedPreset < 0 ? enFont->material : enPreset->materialPreset[c.expectedPreset]);
    }
}

TEST_F(LocaleManagerTest, SetLocaleFontLeavesATextAlreadyInTheFontUntouched) {
    Text* text = MakeText();
    auto* own = AssetDatabase::Create<Material>("own");
    // Id 1 matches the first English preset, so the material would change if the text were not
    // skipped.
    own->SetFloat("_MaterialID", 1.0f);
    text->SetMaterial(own);
    LocaleManager::SetLocaleFont(*text, true);  // no locale font known yet
    EXPECT_EQ(text->material(), own);

    LocaleManager::Initialization();
    // The text now holds the locale font, and that alone ends the call before the material is
    // looked at.
    text->SetFont(enFont->font);
    LocaleManager::SetLocaleFont(*text, true);
    EXPECT_EQ(text->material(), own);
}

TEST_F(LocaleManagerTest, FormatTextSwitchesFontBeforeShowingTheFormattedString) {
    LocaleManager::Initialization();
    GameObject* go = GameObject::Create("title");
    go->AddComponent<RectTransform>();
    Text* text = go->AddComponent<Text>();
    // Table, entry, format and handler must be set before the component starts, because it pushes
    // its first string when the build ends.
    Engine::BeginBuild();
    auto* localized = go->AddComponent<core::LocalizedFormatTextComponent>();
    localized->SetTableReference("UI");
    localized->SetTableEntryReference("level");
    localized->m_Format = "<b>{0}</b> 3";
    std::vector<std::string> shown;
    localized->OnUpdateString.Add([&](const std::string& value) {
        // The check sits in the handler to prove that the font is switched before the string is
        // handed out.
        EXPECT_EQ(localized->Target()->font(), LocaleManager::CurrentFontAsset()->font);
        shown.push_back(value);
        localized->SetText(value);
    });
    Engine::EndBuild();
    // No target was assigned; the component found the Text on its own object.
    EXPECT_EQ(localized->Target(), text);
    EXPECT_EQ(text->text(), "<b>level</b> 3");

    LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale("fr"));
    EXPECT_EQ(text->font(), frFont->font);
    // Exactly one string per locale; a second refresh for the same change would add an entry.
    EXPECT_EQ(shown, (std::vector<std::string>{"<b>level</b> 3", "<b>niveau</b> 3"}));
    const char buffer[] = "xx42yy";
    // The numbers are start and length: two characters from index 2 of "xx42yy" give "42".
    localized->SetText(buffer, 2, 2);
    EXPECT_EQ(text->text(), "42");
    localized->SetColor(Color::red());
    EXPECT_EQ(text->color(), Color::red());
}

// Here the target is assigned by hand and the component writes it itself, with no handler bound to
// its update event.
TEST_F(LocaleManagerTest, LocalizedTextWritesItsTargetOnEveryRefresh) {
    LocaleManager::Initialization();
    GameObject* go = GameObject::Create("level");
    go->AddComponent<RectTransform>();
    Text* text = go->AddComponent<Text>();
    Engine::BeginBuild();
    auto* localized = go->AddComponent<core::LocalizedTextComponent>();
    localized->target = text;
    localized->SetTableReference("UI");
    localized->SetTableEntryReference("level");
    Engine::EndBuild();
    EXPECT_EQ(text->text(), "level");
    LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale("fr"));
    EXPECT_EQ(text->text(), "niveau");
}
