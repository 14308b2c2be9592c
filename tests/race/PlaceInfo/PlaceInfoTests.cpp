/*
 * Checks the name and place tags of cars, along with the templates that build them and the
 * settings file read for them. The fixture sets up two languages before the locale manager starts,
 * and tests then drive tags through language changes, name events, activation and animation frames
 * and read back text, font and scale. A saved name takes precedence over the default word of the
 * current language. The scales of frame and content work as a pair: when the frame is widened, the
 * content is narrowed to match, so the text keeps its proportions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/Localization/FontAsset.h"
#include "core/Localization/LocaleManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/text/Font.h"
#include "engine/ui/RectTransform.h"
#include "platform/TempFolder.h"
#include "platform/files/TextFiles.h"
#include "race/PlaceInfo/CarPlaceInfo.h"
#include "race/PlaceInfo/CarPlaceInfoTemplates.h"
#include "race/PlaceInfo/PlaceInfoSettings.h"
#include "race/PlaceInfo/PlayerCarPlaceInfo.h"
#include "state/support/StateFixture.h"

namespace {

using engine::LocalizationSettings;
using engine::Vector3;
using race::CarInfoLocalize;
using race::CarPlaceInfo;
using race::PlayerCarPlaceInfo;

// English and Spanish tables with a font each, the locale manager following them, the player save loaded.
class PlaceInfoTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        engine::LocalizationDatabase& database = LocalizationSettings::Database();
        // The two words differ, so the shown text alone tells which language a tag has read.
        for (const auto& [code, word] : {std::pair{"en", "Player"}, std::pair{"es", "Jugador"}}) {
            database.AddLocale({code, ""});
            database.SetString(code, "KestrunString", "player", word);
            // The locale table stores this name and the asset is created under it; the two must
            // match for a tag to find its font.
            const std::string font = std::string("Font-") + code;
            database.SetAsset(code, "KestrunAsset", "TextFont", font);
            auto* asset = engine::AssetDatabase::Create<core::FontAsset>(font);
            asset->font = engine::Font::Load("/nonexistent/" + font + ".ttf");
        }
        // Runs after the tables are filled, so that the manager starts with both locales in place.
        core::LocaleManager::Initialization();
        player->LoadData();
    }

    static void SelectLocale(const char* code) {
        LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale(code));
    }
    static const std::shared_ptr<engine::Font>& LocaleFont(const char* code) {
        // The result of the lookup is used unchecked, so the code has to be one that SetUp
        // registered.
        return engine::AssetDatabase::Find<core::FontAsset>(std::string("Font-") + code)->font;
    }

    // A tag as its template builds it: the component on the root, a frame with the content and the text.
    template <class Tag>
    Tag* MakeTag(bool withFrame = true) {
        // The builder runs inside the Instantiate call below, while the fixture and the captured
        // flag are still alive.
        const engine::Prefab prefab{"Tag", [this, withFrame](engine::GameObject& root) {
                                        auto* tag = root.AddComponent<Tag>();
                                        // Without a frame the text goes on the root itself, which
                                        // leaves the tag no child to scale.
                                        engine::GameObject* text = &root;
                                        if (withFrame) {
                                            auto* frame =
                                                engine::GameObject::Create("Frame", root.transform());
                                            text = engine::GameObject::Create("Content", frame->transform());
                                        }
                                        text->AddComponent<engine::RectTransform>();
                                        tag->target = text->AddComponent<engine::Text>();
                                        // The player's tag reads the saved name from the game
                                        // data, so it alone is given them; the other tag type
                                        // skips the assignment at compile time.
                                        if constexpr (std::is_same_v<Tag, PlayerCarPlaceInfo>)
                                            tag->m_GameInfoData = gameInfo;
                                    }};
        return engine::Instantiate(prefab)->GetComponent<Tag>();
    }
    static const std::string& Shown(const CarInfoLocalize* tag) { return tag->target->text(); }
    static Vector3 FrameScale(const CarInfoLocalize* tag) {
        // Needs a tag built with its frame, since it takes the root's first child.
        return tag->transform()->GetChild(0)->localScale();
    }
    static Vector3 ContentScale(const CarInfoLocalize* tag) {
        return tag->transform()->GetChild(0)->GetChild(0)->localScale();
    }
};

TEST_F(PlaceInfoTest, ThePlayersTagShowsTheDefaultNameInTheCurrentLanguage) {
    PlayerCarPlaceInfo* tag = MakeTag<PlayerCarPlaceInfo>();
    EXPECT_EQ(Shown(tag), "Player");
    EXPECT_EQ(tag->target->font(), LocaleFont("en"));

    SelectLocale("es");
    EXPECT_EQ(Shown(tag), "Jugador") << "the new language's word at once";
    EXPECT_EQ(tag->target->font(), LocaleFont("es"));
    EXPECT_EQ(CarInfoLocalize::GetDefaultName(), "Jugador");

    // Saving a name does not go through the update event here; the language change that follows
    // makes the tag read it.
    gameInfo->Data()->SetUserName("Ana");
    SelectLocale("en");
    EXPECT_EQ(Shown(tag), "Ana") << "a saved name stays in every language";
}

TEST_F(PlaceInfoTest, TheDefaultNameIsReadAgainAfterAChangeNoTagHeard) {
    // This first read matters: if the word were kept from it, the read after the language change
    // would still return "Player".
    EXPECT_EQ(CarInfoLocalize::GetDefaultName(), "Player");
    SelectLocale("es");
    EXPECT_EQ(CarInfoLocalize::GetDefaultName(), "Jugador");
    PlayerCarPlaceInfo* tag = MakeTag<PlayerCarPlaceInfo>();
    EXPECT_EQ(Shown(tag), "Jugador");
}

TEST_F(PlaceInfoTest, ANameSetWhileTheTagIsShownAppearsAtOnce) {
    PlayerCarPlaceInfo* tag = MakeTag<PlayerCarPlaceInfo>();
    PlayerCarPlaceInfo::updateName().Raise("Rosalind");
    EXPECT_EQ(Shown(tag), "Rosalind");
    // An empty name stands for no name and brings back the default word.
    PlayerCarPlaceInfo::updateName().Raise("");
    EXPECT_EQ(Shown(tag), "Player");

    tag->gameObject()->SetActive(false);
    // The event only carries a name and does not save it, so the hidden tag misses it and the save
    // is written separately below.
    PlayerCarPlaceInfo::updateName().Raise("Later");
    EXPECT_EQ(Shown(tag), "Player") << "a hidden tag no longer listens";
    gameInfo->Data()->SetUserName("Later");
    tag->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(tag), "Later") << "enabling reads the saved name";
}

TEST_F(PlaceInfoTest, ThePlayersTagWidensForThePreRaceViewAndShrinksAwayAtTheStart) {
    PlayerCarPlaceInfo* tag = MakeTag<PlayerCarPlaceInfo>();
    tag->StartGame();
    EXPECT_EQ(FrameScale(tag), (Vector3{0.8f, 0.5f, 1.0f}));
    // The content undoes the frame's widening: 0.8 × 0.625 = 0.5, the same as the frame's height,
    // so the text is not stretched.
    EXPECT_EQ(ContentScale(tag), (Vector3{0.625f, 1.0f, 1.0f}));

    int completed = 0;
    tag->AnimationHide([&completed] { ++completed; });
    // After 0.12 s the tag is still shrinking. The ten further frames bring the total to 0.32 s,
    // by which time it has finished and called back exactly once.
    Frames(6, 0.02);
    EXPECT_EQ(completed, 0);
    EXPECT_GT(ContentScale(tag).x, 0.0f);
    Frames(10, 0.02);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(FrameScale(tag), Vector3::zero());
    EXPECT_EQ(ContentScale(tag), Vector3::zero());
}

TEST_F(PlaceInfoTest, AHideWithoutAFrameCompletesAtOnce) {
    PlayerCarPlaceInfo* tag = MakeTag<PlayerCarPlaceInfo>(false);
    int completed = 0;
    // There is nothing to animate, so the callback runs inside this call; a caller waiting for it
    // would otherwise never go on.
    tag->AnimationHide([&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    tag->StartGame();
    EXPECT_EQ(tag->transform()->localScale(), Vector3::one()) << "the root keeps its scale";
}

TEST_F(PlaceInfoTest, PlacesOutsideOneToEightShowTheNearestEnd) {
    CarPlaceInfo* tag = MakeTag<CarPlaceInfo>();
    // The extreme integers check that clamping to 1 and 8 holds over the whole range. The suffix
    // follows the clamped place, so 9 shows 8 with TH.
    const std::vector<std::pair<int, std::string>> cases = {
        {INT_MIN, "1<size=70%>ST"}, {0, "1<size=70%>ST"}, {1, "1<size=70%>ST"},
        {2, "2<size=70%>ND"},       {3, "3<size=70%>RD"}, {4, "4<size=70%>TH"},
        {8, "8<size=70%>TH"},       {9, "8<size=70%>TH"}, {INT_MAX, "8<size=70%>TH"},
    };
    for (const auto& [rank, text] : cases) {
        // One tag serves all the cases, so each rank must also replace the text of the one before.
        tag->SetRank(rank);
        EXPECT_EQ(Shown(tag), text) << "place " << rank;
    }
}

TEST_F(PlaceInfoTest, ANamedTagGoesBackToThePlaceLookOnce) {
    CarPlaceInfo* tag = MakeTag<CarPlaceInfo>();
    // Read from the tag instead of assumed, so the check holds whatever scale the frame was built
    // with.
    const Vector3 templateScale = FrameScale(tag);
    tag->ResetSize();
    EXPECT_EQ(FrameScale(tag), templateScale) << "a tag that never got a name keeps its look";

    tag->SetName("Soren Vale");
    EXPECT_EQ(Shown(tag), "Soren Vale");
    EXPECT_EQ(FrameScale(tag), (Vector3{0.8f, 0.5f, 1.0f}));
    EXPECT_EQ(ContentScale(tag), (Vector3{0.625f, 1.0f, 1.0f}));
    // The place look has an even frame of 0.5 and an unscaled content, so the text ends up as
    // large as under the name: 0.8 × 0.625 = 0.5 × 1.
    tag->ResetSize();
    EXPECT_EQ(FrameScale(tag), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(ContentScale(tag), Vector3::one());

    // A scale that neither look uses, so a second reset that still acted would be seen.
    tag->transform()->GetChild(0)->SetLocalScale(Vector3::one());
    tag->ResetSize();
    EXPECT_EQ(FrameScale(tag), Vector3::one()) << "only the first reset after a name acts";
}

TEST_F(PlaceInfoTest, TheTemplatesBuildTagsWhoseTextIsTheContents) {
    auto* tag = engine::Instantiate(race::CarPlaceInfoTemplates::AiTag())->GetComponent<CarPlaceInfo>();
    // Both pointers are asserted before use, so a broken template fails the test instead of
    // crashing it.
    ASSERT_TRUE(tag);
    ASSERT_TRUE(tag->target);
    // The text has to sit two levels down, root, frame, content, which is the layout the scale
    // helpers above rely on.
    EXPECT_EQ(tag->target->gameObject(), tag->transform()->GetChild(0)->GetChild(0)->gameObject());
    EXPECT_EQ(tag->target->font(), LocaleFont("en"));
    tag->SetName("Arlo Vance");
    EXPECT_EQ(FrameScale(tag), (Vector3{0.8f, 0.5f, 1.0f}));

    auto* own = engine::Instantiate(race::CarPlaceInfoTemplates::PlayerTag(gameInfo))
                    ->GetComponent<PlayerCarPlaceInfo>();
    ASSERT_TRUE(own);
    EXPECT_EQ(Shown(own), "Player");
    EXPECT_EQ(own->target->gameObject(), own->transform()->GetChild(0)->GetChild(0)->gameObject());
}

TEST_F(PlaceInfoTest, TheGamesTagSettingsReadAndAWrongValueKeepsItsDefault) {
    {
        // The inner block ends this capture before the second one opens, so the two error counts
        // stay apart.
        engine::ScopedLogCapture log;
        const race::PlaceInfoSettings settings =
            race::PlaceInfoSettings::Read(race::PlaceInfoSettings::DefaultFile());
        EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
        EXPECT_EQ(settings.aiTagCount, 7);
        EXPECT_FLOAT_EQ(settings.activeProgressThreshold, 50.0f);
        EXPECT_FLOAT_EQ(settings.minActiveProgressThreshold, -50.0f);
    }
    const TempFolder folder;
    ASSERT_TRUE(platform::TextFiles::WriteAtomically(
        folder / "tags.json",
        R"({"aiTagCount": -1, "activeProgressThreshold": "far", "minActiveProgressThreshold": -20})"));
    engine::ScopedLogCapture log;
    const race::PlaceInfoSettings settings = race::PlaceInfoSettings::Read(folder / "tags.json");
    // One error for the negative count and one for the text where a number belongs. Each bad value
    // falls back on its own, so the valid -20 beside them is still taken.
    EXPECT_EQ(log->Count(engine::LogType::Error), 2u);
    EXPECT_EQ(settings.aiTagCount, 7);
    EXPECT_FLOAT_EQ(settings.activeProgressThreshold, 50.0f);
    EXPECT_FLOAT_EQ(settings.minActiveProgressThreshold, -20.0f);
}

}  // namespace
