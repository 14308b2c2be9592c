/*
 * Tests the path from translation tables to the text on screen. A loader fills a
 * LocalizationDatabase, initialisation picks a locale from the environment, and lookups go through
 * the selected locale and then the fallback before variables are filled in. String event
 * components read the same settings and refresh when the selected locale changes. The environment
 * has to be set before initialisation, because the locale is chosen during it. The first tests
 * check the formatter, the locale codes and the database by themselves, and the later ones run
 * them together in the engine.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/SystemLanguage.h"
#include "support/EngineFixture.h"
#include "support/ScopedEnvironment.h"

using namespace engine;

namespace {

// A text that shows what the string event hands it.
class ShownText : public LocalizeStringEvent {
public:
    std::vector<std::string> shown;

protected:
    void UpdateString(const std::string& value) override {
        // Records the value and still passes it to the base class, so the component goes on
        // working as it does without the recording.
        shown.push_back(value);
        LocalizeStringEvent::UpdateString(value);
    }
};

// An empty asset type, there only to give the asset lookup something to create.
struct Font : DataAsset {};

// Placeholders are replaced only when closed and known. In "open { brace {level}" the first brace
// starts no valid name, so the search has to pick up again at the second one. An unknown name such
// as {lap} and an unclosed {level stay in the text as written. The two adjacent literals in the
// second case join into "01:0577".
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
    // The encoding after the dot and the modifier after the at sign are cut off, and the
    // underscore becomes a hyphen.
    EXPECT_EQ(SystemLanguage::ToLocaleCode("pt_BR.UTF-8@euro"), "pt-BR");
    EXPECT_EQ(SystemLanguage::ToLocaleCode("vi_VN"), "vi-VN");
    // C and POSIX name no language, so they give an empty code and not a locale called "C".
    EXPECT_EQ(SystemLanguage::ToLocaleCode("C.UTF-8"), "");
    EXPECT_EQ(SystemLanguage::ToLocaleCode("POSIX"), "");
    {
        ScopedEnvironment env{{"LANG", "vi_VN.UTF-8"}};
        EXPECT_EQ(SystemLanguage::LocaleCode(), "vi-VN");
        EXPECT_EQ(SystemLanguage::LanguageCode(), "vi");
    }
    {
        // LC_MESSAGES wins over LANG.
        ScopedEnvironment env{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}};
        EXPECT_EQ(SystemLanguage::LocaleCode(), "es-ES");
    }
    {
        // LC_ALL wins over both of the others.
        ScopedEnvironment env{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LC_ALL", "pt_BR"}};
        EXPECT_EQ(SystemLanguage::LocaleCode(), "pt-BR");
    }
    {
        // No variable is named here, so the helper has to hide the locale of the machine running
        // the test for the code to come out empty.
        ScopedEnvironment env{};
        EXPECT_EQ(SystemLanguage::LocaleCode(), "");
    }
}

// Turns locale pointers into their codes, in the same order, so that lists can be compared with
// plain strings.
std::vector<std::string> Codes(const std::vector<const Locale*>& locales) {
    std::vector<std::string> codes;
    for (const Locale* locale : locales) codes.push_back(locale->code);
    return codes;
}

TEST(LocalizationDatabase, ListsEachLocaleOnceAndTheLastEntryWins) {
    LocalizationDatabase database;
    database.AddLocale({"en", "English"});
    // A locale without a code is dropped, as nothing could look it up.
    database.AddLocale({"", "Nameless"});
    database.AddLocale({"es", "Español"});
    // A repeated code changes nothing: the first entry keeps its place in the list and its name.
    database.AddLocale({"en", "Again"});
    EXPECT_EQ(Codes(database.Locales()), (std::vector<std::string>{"en", "es"}));
    EXPECT_EQ(database.FindLocale("en")->name, "English");
    database.SetString("en", "Race", "player", "Player");
    // Strings behave the other way round from locales: setting the same key again replaces the
    // value.
    database.SetString("en", "Race", "player", "Driver");
    // Uses the same locale, table and entry as the string above, to show that strings and assets
    // are stored apart.
    database.SetAsset("en", "Race", "player", "PlayerIcon");
    EXPECT_EQ(database.FindString("en", "Race", "player"), "Driver");
    EXPECT_EQ(database.FindAsset("en", "Race", "player"), "PlayerIcon");
    // Each row gets one of the three key parts wrong. The Spanish row also shows that the database
    // itself does not fall back to another locale.
    const struct {
        const char* locale;
        const char* table;
        const char* entry;
    } missing[] = {{"es", "Race", "player"}, {"en", "Menu", "player"}, {"en", "Race", "level"}};
    for (const auto& m : missing) {
        EXPECT_EQ(database.FindString(m.locale, m.table, m.entry), std::nullopt)
            << m.locale << m.table << m.entry;
        EXPECT_EQ(database.FindAsset(m.locale, m.table, m.entry), std::nullopt)
            << m.locale << m.table << m.entry;
    }
}

TEST(LocalizationDatabase, AMergeAddsNewLocalesAfterTheOthersAndItsEntriesOverTheirs) {
    LocalizationDatabase database;
    database.AddLocale({"en", "English"});
    database.SetString("en", "Race", "player", "Player");
    database.SetString("en", "Race", "finish", "Done");
    database.SetAsset("en", "RaceAsset", "TextFont", "FontLatin");
    // Taken before the merge and compared after it: pointers to existing locales must stay valid,
    // since callers hold on to them.
    const Locale* english = database.FindLocale("en");

    LocalizationDatabase later;
    later.AddLocale({"pt-BR", "Português"});
    later.AddLocale({"en", "Other English"});
    later.SetString("en", "Race", "player", "Driver");
    later.SetString("pt-BR", "Race", "player", "Jogador");
    later.SetAsset("en", "RaceAsset", "TextFont", "FontWide");
    // The second database is handed over and must not be read after this.
    database.Merge(std::move(later));

    // "pt-BR" came first in the merged database but goes behind the locales already present, so
    // the first locale, which serves as the default, stays the same.
    EXPECT_EQ(Codes(database.Locales()), (std::vector<std::string>{"en", "pt-BR"}));
    EXPECT_EQ(database.FindLocale("en"), english);
    // The merged name "Other English" is ignored, while the merged strings and assets below do
    // replace the old ones.
    EXPECT_EQ(english->name, "English");
    EXPECT_EQ(database.FindString("en", "Race", "player"), "Driver");
    // An entry that only the first database had survives the merge.
    EXPECT_EQ(database.FindString("en", "Race", "finish"), "Done");
    EXPECT_EQ(database.FindString("pt-BR", "Race", "player"), "Jogador");
    EXPECT_EQ(database.FindAsset("en", "RaceAsset", "TextFont"), "FontWide");

    // Drops the locales together with the entries, so the english pointer is not used past this
    // point.
    database.Clear();
    EXPECT_TRUE(database.Locales().empty());
    EXPECT_EQ(database.FindString("en", "Race", "finish"), std::nullopt);
}

// English and Spanish, a Race string table and a RaceAsset asset table; Spanish lacks "player".
bool AddRaceTables(LocalizationDatabase& database) {
    // English is added first, which makes it the locale chosen when the system's does not match.
    database.AddLocale({"en", "English"});
    database.AddLocale({"es", "Español"});
    database.SetString("en", "Race", "finish", "Level {level} done in {time}");
    database.SetString("en", "Race", "player", "Player");
    database.SetString("es", "Race", "finish", "Nivel {level} en {time}");
    database.SetString("en", "Race", "lost", "You left {name}");
    database.SetString("es", "Race", "lost", "Dejaste {name}");
    database.SetString("en", "Titles", "cup", "Bronze Cup");
    database.SetString("es", "Titles", "cup", "Copa de bronce");
    database.SetAsset("en", "RaceAsset", "TextFont", "FontLatin");
    database.SetAsset("es", "RaceAsset", "TextFont", "FontSpanish");
    // Tells the initialisation that loading worked; returning false makes it fail.
    return true;
}

class LocalizationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Only stores the loader. The tables are read during initialisation, so a test can still
        // replace the loader or set the environment first.
        LocalizationSettings::SetTablesLoader(AddRaceTables);
    }
    // Starts the initialisation and runs the one frame it needs to finish. Set LANG before calling
    // it. ASSERT_EQ leaves only this helper when it fails, so the calling test carries on with its
    // next line.
    static void Initialise() {
        auto init = LocalizationSettings::InitializationOperation();
        Frame();
        ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    }
    static const Locale* ByCode(const char* code) { return LocalizationSettings::GetLocale(code); }
};

TEST_F(LocalizationTest, InitialisationReadsTheTablesAndSelectsTheSystemLocale) {
    // There is no es-MX table, so the match has to fall back from the full code to the language
    // "es".
    ScopedEnvironment env{{"LANG", "es_MX.UTF-8"}};
    std::vector<std::string> changes;
    LocalizationSettings::SelectedLocaleChanged.Add([&](const Locale* l) { changes.push_back(l->code); });
    auto init = LocalizationSettings::InitializationOperation();
    // Asking for the operation does not finish it: no locale is selected until a frame has run.
    EXPECT_FALSE(init.IsDone());
    EXPECT_EQ(LocalizationSettings::SelectedLocale(), nullptr);
    Frame();
    EXPECT_TRUE(init.IsDone());
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(Codes(LocalizationSettings::AvailableLocales()), (std::vector<std::string>{"en", "es"}));
    ASSERT_NE(LocalizationSettings::SelectedLocale(), nullptr);
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, "es");
    // The first selection raises the change event as well, and only once.
    EXPECT_EQ(changes, (std::vector<std::string>{"es"}));
}

TEST_F(LocalizationTest, WithoutAMatchingSystemLocaleTheFirstIsSelected) {
    // Vietnamese is not in the tables, neither as a full code nor as a language.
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
    // A locale passed in applies to this call alone; the selected one stays English until
    // SetSelectedLocale below.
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
    // The component below names only its entry, so it reads from this default table.
    LocalizationSettings::SetDefaultStringTable("Race");
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<ShownText>();
    text->SetTableEntryReference("finish");
    // The number is put into the text as "4", with no formatting by the test.
    text->SetVariable("level", int64_t{4});
    text->SetVariable("time", "00:59");
    std::vector<std::string> raised;
    text->OnUpdateString.Add([&](const std::string& value) { raised.push_back(value); });
    // The setters above do not show anything by themselves: after this call exactly one text has
    // been recorded. It also gives the listener below a last text to read.
    text->RefreshString();
    ASSERT_EQ(text->shown, (std::vector<std::string>{"Level 4 done in 00:59"}));

    std::vector<std::string> seenByListener;
    LocalizationSettings::SelectedLocaleChanged.Add(
        [&](const Locale* locale) { seenByListener.push_back(locale->code + ":" + text->shown.back()); });
    LocalizationSettings::SetSelectedLocale(ByCode("es"));
    // Selecting the locale that is already selected raises no event and refreshes nothing.
    LocalizationSettings::SetSelectedLocale(ByCode("es"));
    // The listener ran once, before the text changed.
    EXPECT_EQ(seenByListener, (std::vector<std::string>{"es:Level 4 done in 00:59"}));
    EXPECT_EQ(text->shown, (std::vector<std::string>{"Level 4 done in 00:59", "Nivel 4 en 00:59"}));
    // Listeners of the component's own event got the same texts in the same order, including the
    // one from the locale change.
    EXPECT_EQ(raised, text->shown);

    label->SetActive(false);
    // While the label is inactive the change does not reach it, so no new text is recorded.
    LocalizationSettings::SetSelectedLocale(ByCode("en"));
    EXPECT_EQ(text->shown.size(), 2u);
    label->SetActive(true);
    // Activating the label again shows the current locale at once, so the change it missed is made
    // up for.
    EXPECT_EQ(text->shown.back(), "Level 4 done in 00:59");
}

TEST_F(LocalizationTest, AVariableReferringToAnotherEntryFollowsTheLocale) {
    ScopedEnvironment env{{"LANG", "en_US.UTF-8"}};
    Initialise();
    auto* text = GameObject::Create("Label")->AddComponent<ShownText>();
    text->SetTableReference("Race");
    text->SetTableEntryReference("lost");
    text->SetVariable("name", "plain");
    // Replaces the plain value set just above under the same name; the text below shows the
    // referenced entry, not "plain".
    text->SetVariableReference("name", "Titles", "cup");
    text->RefreshString();
    EXPECT_EQ(text->shown.back(), "You left Bronze Cup");
    LocalizationSettings::SetSelectedLocale(ByCode("es"));
    // No refresh is asked for here. The locale change looks up both the sentence and the entry
    // behind {name} again, so the two never mix languages.
    EXPECT_EQ(text->shown.back(), "Dejaste Copa de bronce");
    // A plain value of the same name takes the reference's place.
    text->SetVariable("name", "it");
    // Setting a variable does not update the text, so it has to be refreshed by hand.
    text->RefreshString();
    EXPECT_EQ(text->shown.back(), "Dejaste it");
}

TEST_F(LocalizationTest, AStringEventEnabledBeforeInitialisationShowsOnceALocaleIsSelected) {
    ScopedEnvironment env{{"LANG", "es_ES.UTF-8"}};
    auto* text = GameObject::Create("Label")->AddComponent<ShownText>();
    text->SetTableReference("Race");
    text->SetTableEntryReference("player");
    Frame();
    // A frame alone does not start the initialisation, and the component shows nothing, not even a
    // placeholder text, while no locale is selected.
    EXPECT_TRUE(text->shown.empty());
    Initialise();
    // Spanish is selected but has no "player" entry, so the text comes from the English fallback,
    // and it is shown only once.
    EXPECT_EQ(text->shown, (std::vector<std::string>{"Player"}));
}

TEST_F(LocalizationTest, LocalisedAssetsFollowTheLocale) {
    ScopedEnvironment env{{"LANG", "en_US.UTF-8"}};
    Initialise();
    // Only the Spanish font gets a loader. The English name can still be looked up, but loading
    // the asset behind it gives null.
    Resources::RegisterLoader("FontSpanish", [] { return std::make_unique<Font>(); });
    EXPECT_EQ(LocalizationSettings::GetLocalizedAssetName("RaceAsset", "TextFont"), "FontLatin");
    EXPECT_EQ(LocalizationSettings::GetLocalizedAssetName("RaceAsset", "TextFont", ByCode("es")),
              "FontSpanish");
    // A missing entry gives no name at all, unlike the entry above whose name is known but whose
    // asset cannot be loaded.
    EXPECT_EQ(LocalizationSettings::GetLocalizedAssetName("RaceAsset", "Missing"), std::nullopt);
    EXPECT_EQ(LocalizationSettings::GetLocalizedAsset<Font>("RaceAsset", "TextFont"), nullptr);
    Font* spanish = LocalizationSettings::GetLocalizedAsset<Font>("RaceAsset", "TextFont", ByCode("es"));
    ASSERT_NE(spanish, nullptr);
    // Font sets no name of its own, so this is the name the loader was registered under.
    EXPECT_EQ(spanish->name(), "FontSpanish");
    // Removes the loader registered above, so that it does not reach later tests.
    Resources::ClearLoaders();
}

TEST_F(LocalizationTest, TablesThatFailToLoadOrListNoLocaleFailTheInitialisation) {
    ScopedEnvironment env{{"LANG", "es_ES.UTF-8"}};
    const struct {
        const char* name;
        LocalizationSettings::TablesLoader loader;
        const char* selected;  // none when null
    } cases[] = {
        {"a failed load",
         [](LocalizationDatabase& database) {
             // Added before the loader reports failure. The locale is kept and selected even so,
             // which means that a failed status does not imply that no locale is selected.
             database.AddLocale({"es", "Español"});
             return false;
         },
         "es"},
        {"no locale", [](LocalizationDatabase&) { return true; }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs settings that are not yet initialised, so the result of the case before
        // must be cleared first. The loader is set after the reset, not before it.
        Engine::Reset(std::make_unique<ManualClock>());
        LocalizationSettings::SetTablesLoader(c.loader);
        auto init = LocalizationSettings::InitializationOperation();
        Frame();
        EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);
        const Locale* selected = LocalizationSettings::SelectedLocale();
        // A missing locale is written as "none" on both sides, because a null pointer cannot be
        // compared as a string.
        EXPECT_EQ(selected ? selected->code : "none", c.selected ? c.selected : "none");
    }
}

TEST_F(LocalizationTest, WithoutALoaderTheTablesAddedByHandAreUsed) {
    ScopedEnvironment env{{"LANG", "en_US.UTF-8"}};
    // Takes away the loader that the fixture set, so the initialisation has nothing to call.
    LocalizationSettings::SetTablesLoader(nullptr);
    // Fills the settings' own database before initialisation, which therefore must not empty it
    // when there is no loader.
    AddRaceTables(LocalizationSettings::Database());
    Initialise();
    EXPECT_EQ(LocalizationSettings::SelectedLocale(), ByCode("en"));
}

}  // namespace
