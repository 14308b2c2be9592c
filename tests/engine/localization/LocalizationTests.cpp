#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/SystemLanguage.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Sets locale variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            m_Saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(name);
        }
        for (const auto& [name, value] : values) setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : m_Saved) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_Saved;  // values to restore
};

// A text that shows what the string event hands it.
class ShownText : public LocalizeStringEvent {
public:
    std::vector<std::string> shown;

protected:
    void UpdateString(const std::string& value) override {
        shown.push_back(value);
        LocalizeStringEvent::UpdateString(value);
    }
};

struct Font : DataAsset {};

TEST(FormatLocalized, FillsNamedVariablesAndKeepsTheRest) {
    const LocalizedVariables variables{{"level", "7"}, {"time", "01:05"}};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Level {level} in {time}", "Level 7 in 01:05"},
        {"{time}{level}{level}",
         "01:057"
         "7"},
        {"Best {lap} of {level}", "Best {lap} of 7"},
        {"open { brace {level}", "open { brace 7"},
        {"close } brace", "close } brace"},
        {"trailing {level", "trailing {level"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FormatLocalized(text, variables), expected) << text;
}

TEST(SystemLanguage, ReadsTheLocaleFromTheEnvironmentInPosixOrder) {
    EXPECT_EQ(SystemLanguage::ToLocaleCode("pt_BR.UTF-8@euro"), "pt-BR");
    EXPECT_EQ(SystemLanguage::ToLocaleCode("vi_VN"), "vi-VN");
    EXPECT_EQ(SystemLanguage::ToLocaleCode("C.UTF-8"), "");
    EXPECT_EQ(SystemLanguage::ToLocaleCode("POSIX"), "");
    {
        ScopedEnvironment env{{"LANG", "vi_VN.UTF-8"}};
        EXPECT_EQ(SystemLanguage::LocaleCode(), "vi-VN");
        EXPECT_EQ(SystemLanguage::LanguageCode(), "vi");
    }
    {
        ScopedEnvironment env{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}};
        EXPECT_EQ(SystemLanguage::LocaleCode(), "es-ES");
    }
    {
        ScopedEnvironment env{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LC_ALL", "pt_BR"}};
        EXPECT_EQ(SystemLanguage::LocaleCode(), "pt-BR");
    }
    {
        ScopedEnvironment env{};
        EXPECT_EQ(SystemLanguage::LocaleCode(), "");
    }
}

class LocalizationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LocalizationSettings::SetTablesFolder(RACER_SOURCE_DIR "/tests/data/localization");
    }
    static void Initialise() {
        auto init = LocalizationSettings::InitializationOperation();
        Frame();
        ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    }
    static const Locale* ByCode(const char* code) { return LocalizationSettings::GetLocale(code); }
};

TEST_F(LocalizationTest, InitialisationReadsTheTablesAndSelectsTheSystemLocale) {
    ScopedEnvironment env{{"LANG", "es_MX.UTF-8"}};
    std::vector<std::string> changes;
    LocalizationSettings::SelectedLocaleChanged.Add([&](const Locale* l) { changes.push_back(l->code); });
    auto init = LocalizationSettings::InitializationOperation();
    EXPECT_FALSE(init.IsDone());
    EXPECT_EQ(LocalizationSettings::SelectedLocale(), nullptr);
    Frame();
    EXPECT_TRUE(init.IsDone());
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    std::vector<std::string> codes;
    for (const Locale* locale : LocalizationSettings::AvailableLocales()) codes.push_back(locale->code);
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "es"}));
    ASSERT_NE(LocalizationSettings::SelectedLocale(), nullptr);
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, "es");
    EXPECT_EQ(changes, (std::vector<std::string>{"es"}));
}

TEST_F(LocalizationTest, WithoutAMatchingSystemLocaleTheFirstIsSelected) {
    ScopedEnvironment env{{"LANG", "vi_VN.UTF-8"}};
    Initialise();
    EXPECT_EQ(LocalizationSettings::SelectedLocale(), ByCode("en"));
}

TEST_F(LocalizationTest, AnEntryWithTwoVariablesReadsInEachLocale) {
    ScopedEnvironment env{{"LANG", "en_GB.UTF-8"}};
    Initialise();
    const LocalizedVariables variables{{"level", "12"}, {"time", "02:31"}};
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Race", "finish", variables),
              "Level 12 done in 02:31");
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Race", "finish", variables, ByCode("es")),
              "Nivel 12 en 02:31");
    LocalizationSettings::SetSelectedLocale(ByCode("es"));
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Race", "finish", variables), "Nivel 12 en 02:31");
    // Missing in Spanish: the fallback locale answers; missing everywhere: the standard text.
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Race", "player"), "Player");
    ScopedLogCapture log;
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("Race", "nope"),
              "No translation found for 'nope' in Race");
    EXPECT_TRUE(log->Contains(LogType::Warning, "No translation found for 'nope' in Race"));
}

TEST_F(LocalizationTest, SwitchingTheLocaleRaisesTheEventOnceAndRefreshesStringEvents) {
    ScopedEnvironment env{{"LANG", "en_US.UTF-8"}};
    Initialise();
    LocalizationSettings::SetDefaultStringTable("Race");
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<ShownText>();
    text->SetTableEntryReference("finish");
    text->SetVariable("level", int64_t{4});
    text->SetVariable("time", "00:59");
    std::vector<std::string> raised;
    text->OnUpdateString.Add([&](const std::string& value) { raised.push_back(value); });
    text->RefreshString();
    ASSERT_EQ(text->shown, (std::vector<std::string>{"Level 4 done in 00:59"}));

    std::vector<std::string> seenByListener;
    LocalizationSettings::SelectedLocaleChanged.Add(
        [&](const Locale* locale) { seenByListener.push_back(locale->code + ":" + text->shown.back()); });
    LocalizationSettings::SetSelectedLocale(ByCode("es"));
    LocalizationSettings::SetSelectedLocale(ByCode("es"));
    // The listener ran once, before the text changed.
    EXPECT_EQ(seenByListener, (std::vector<std::string>{"es:Level 4 done in 00:59"}));
    EXPECT_EQ(text->shown, (std::vector<std::string>{"Level 4 done in 00:59", "Nivel 4 en 00:59"}));
    EXPECT_EQ(raised, text->shown);

    label->SetActive(false);
    LocalizationSettings::SetSelectedLocale(ByCode("en"));
    EXPECT_EQ(text->shown.size(), 2u);
    label->SetActive(true);
    EXPECT_EQ(text->shown.back(), "Level 4 done in 00:59");
}

TEST_F(LocalizationTest, AStringEventEnabledBeforeInitialisationShowsOnceALocaleIsSelected) {
    ScopedEnvironment env{{"LANG", "es_ES.UTF-8"}};
    auto* text = GameObject::Create("Label")->AddComponent<ShownText>();
    text->SetTableReference("Race");
    text->SetTableEntryReference("player");
    Frame();
    EXPECT_TRUE(text->shown.empty());
    Initialise();
    EXPECT_EQ(text->shown, (std::vector<std::string>{"Player"}));
}

TEST_F(LocalizationTest, LocalisedAssetsFollowTheLocale) {
    ScopedEnvironment env{{"LANG", "en_US.UTF-8"}};
    Initialise();
    Resources::RegisterLoader("FontSpanish", [] { return std::make_unique<Font>(); });
    EXPECT_EQ(LocalizationSettings::GetLocalizedAssetName("RaceAsset", "TextFont"), "FontLatin");
    EXPECT_EQ(LocalizationSettings::GetLocalizedAssetName("RaceAsset", "TextFont", ByCode("es")),
              "FontSpanish");
    EXPECT_EQ(LocalizationSettings::GetLocalizedAssetName("RaceAsset", "Missing"), std::nullopt);
    EXPECT_EQ(LocalizationSettings::GetLocalizedAsset<Font>("RaceAsset", "TextFont"), nullptr);
    Font* spanish = LocalizationSettings::GetLocalizedAsset<Font>("RaceAsset", "TextFont", ByCode("es"));
    ASSERT_NE(spanish, nullptr);
    EXPECT_EQ(spanish->name(), "FontSpanish");
    Resources::ClearLoaders();
}

TEST_F(LocalizationTest, MalformedTablesMergeNothingAndFailTheInitialisation) {
    ScopedLogCapture log;
    LocalizationDatabase& database = LocalizationSettings::Database();
    EXPECT_FALSE(
        database.LoadJson(R"({"locales":[{"code":"fr"}],"strings":{"fr":{"T":{"a":1}}}})", "bad.json"));
    EXPECT_FALSE(database.LoadJson("[1, 2]", "array.json"));
    EXPECT_FALSE(database.LoadJson("{", "cut.json"));
    EXPECT_EQ(database.FindLocale("fr"), nullptr);
    EXPECT_TRUE(log->ContainsText("bad.json"));

    LocalizationSettings::SetTablesFolder(RACER_SOURCE_DIR "/tests/data/no-such-folder");
    auto init = LocalizationSettings::InitializationOperation();
    Frame();
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);
}

}  // namespace
