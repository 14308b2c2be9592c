/*
 * Checks the tags that float over the cars: which are shown, on which car they sit and what they
 * say before and during a race. A level load gives names to tags and places them; StartRace
 * shrinks the player's tag away, and after that the tags follow their cars and show places. The
 * tests move cars by setting both distance and body position, then run a frame so that the tag
 * manager catches up. Names are drawn at random, so a test seeds the generator, draws the expected
 * names itself and seeds it again before the load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "platform/sprites/SpriteCatalogueFile.h"
#include "race/Actors/CarActorManager.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/Movement/AIMovement.h"
#include "race/PlaceInfo/CarPlaceInfoTemplates.h"
#include "race/PlaceInfo/PlaceInfoSettings.h"
#include "race/Roster/CountryDataSO.h"
#include "race/support/TestActors.h"
#include "state/NitroBoost/BoostNitroGamePlayData.h"
#include "state/support/StateFixture.h"

namespace {

using engine::Vector3;
using race::CarPlaceInfo;
using race::CarPlaceInfoManager;
using test_actors::PlainMovement;
using test_actors::TestActor;

// The game's roster and tag settings; eight cars on rigid bodies, the player's first, under an actor
// manager; the tag manager with seven computer tags and the player's, all hidden, as the scene has them.
class PlaceTagsTest : public StateFixture {
protected:
    static constexpr int kCars = 8;
    static constexpr int kTags = 7;

    void SetUp() override {
        StateFixture::SetUp();
        platform::SpriteCatalogueFile::RegisterFolder(RACER_SOURCE_DIR "/content/sprites");
        player->LoadData();
        feature->LoadData();
        std::unique_ptr<race::CountryDataSO> asset =
            race::CountryDataSO::Read(race::CountryDataSO::DefaultFile());
        asset->m_GameInfoData = gameInfo;
        // The plain pointer has to be taken before the next step moves the asset into the
        // database, which leaves the unique_ptr empty.
        roster = asset.get();
        engine::AssetDatabase::Add(std::move(asset));
        const race::PlaceInfoSettings settings =
            race::PlaceInfoSettings::Read(race::PlaceInfoSettings::DefaultFile());

        engine::Engine::BeginBuild();
        for (int i = 0; i < kCars; ++i) {
            engine::GameObject* car = engine::GameObject::Create("Car" + std::to_string(i));
            auto* body = car->AddComponent<engine::Rigidbody>();
            // Without gravity the bodies stay where PlaceCar puts them, so tag positions can be
            // compared exactly.
            body->SetUseGravity(false);
            auto* actor = car->AddComponent<TestActor>();
            if (i == 0) {
                actor->vehicleMovement = car->AddComponent<PlainMovement>();
            } else {
                actor->vehicleMovement = car->AddComponent<race::AIMovement>();
            }
            actor->vehicleMovement->targetBody = body;
            actors.push_back(actor);
        }
        actorManager = engine::GameObject::Create("Actors")->AddComponent<race::CarActorManager>();
        for (TestActor* actor : actors) actorManager->carActors.emplace_back(actor);

        tags = engine::GameObject::Create("PlaceTags")->AddComponent<CarPlaceInfoManager>();
        tags->playerVehicleMovement = actors[0]->vehicleMovement;
        tags->m_CountryData = roster;
        tags->m_CarActorManager = actorManager;
        tags->featureData = feature;
        tags->activeProgressThreshold = settings.activeProgressThreshold;
        tags->minActiveProgressThreshold = settings.minActiveProgressThreshold;
        // The two lists run in parallel and leave out the player, so computer car k is actor k + 1
        // in both, and tag k belongs to it once the race is followed.
        for (int i = 1; i < kCars; ++i) {
            tags->carActors.emplace_back(actors[i]);
            tags->vehicleMovements.emplace_back(
                dynamic_cast<race::AIMovement*>(actors[i]->vehicleMovement.Get()));
        }
        for (int i = 0; i < kTags; ++i) {
            engine::GameObject* tag =
                engine::Instantiate(race::CarPlaceInfoTemplates::AiTag(), tags->transform());
            tag->SetActive(false);
            tags->carPlacesOffline.emplace_back(tag->GetComponent<CarPlaceInfo>());
        }
        engine::GameObject* own =
            engine::Instantiate(race::CarPlaceInfoTemplates::PlayerTag(gameInfo), tags->transform());
        own->SetActive(false);
        tags->playerCarName = own->GetComponent<race::PlayerCarPlaceInfo>();
        engine::Engine::EndBuild();
        // The player stands at 100 m and each later car 5 m further back, down to 65 m for car 7.
        // Ranks at the start therefore follow the list: actor 1 is second and actor 7 eighth.
        for (int i = 0; i < kCars; ++i) PlaceCar(i, 100.0f - 5.0f * static_cast<float>(i));
    }
    void TearDown() override {
        engine::Resources::ClearLoaders();
        StateFixture::TearDown();
    }

    // Puts a car at a distance down the track, its body on the z axis at that distance.
    void PlaceCar(int car, float distance) const {
        actors[car]->vehicleMovement->distanceVehicleTraveled = distance;
        // The car's index is its x coordinate, so two cars at the same distance still have
        // different places and a tag's position tells which car it sits on.
        actors[car]->vehicleMovement->targetBody->SetPosition({static_cast<float>(car), 0.0f, distance});
    }
    // Cars ahead of the player (at 100 m) by these gaps, computer car k = actor k + 1.
    void PlaceGaps(const std::vector<float>& gaps) const {
        // Relies on the player still being at 100 m, where SetUp put it. A gap of -3 for k = 6
        // puts actor 7 at 97 m.
        for (size_t k = 0; k < gaps.size(); ++k) PlaceCar(static_cast<int>(k) + 1, 100.0f + gaps[k]);
    }
    // The race starts and the player's tag has shrunk away.
    void StartRace() const {
        tags->StartRace();
        // Tags begin to follow once the player's tag is gone: it is still there after 5 frames and
        // hidden after 15.
        Frames(15);
    }

    CarPlaceInfo* Tag(int index) const { return tags->carPlacesOffline[static_cast<size_t>(index)].Get(); }
    bool Shown(int tag) const { return Tag(tag)->gameObject()->activeSelf(); }
    std::vector<bool> ShownTags() const {
        std::vector<bool> shown;
        for (int i = 0; i < kTags; ++i) shown.push_back(Shown(i));
        return shown;
    }
    std::string Text(int tag) const { return Tag(tag)->target->text(); }
    Vector3 TagPlace(int tag) const { return Tag(tag)->transform()->localPosition(); }
    // The body position of computer car k.
    Vector3 CarPlace(int k) const { return actors[k + 1]->vehicleMovement->targetBody->position(); }
    bool PlayerTagShown() const { return tags->playerCarName->gameObject()->activeSelf(); }
    // The first child is the frame, whose scale tells the larger name look from the compact place
    // look.
    Vector3 FrameScale(int tag) const { return Tag(tag)->transform()->GetChild(0)->localScale(); }

    race::CountryDataSO* roster = nullptr;
    std::vector<TestActor*> actors;
    race::CarActorManager* actorManager = nullptr;
    CarPlaceInfoManager* tags = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// Layouts

TEST_F(PlaceTagsTest, ANormalLevelNamesTheThreeNearestCarsFromFreshIdentities) {
    ASSERT_EQ(tags->botInfo.size(), 8u);
    // The eight expected names are drawn here. Seeding with the same number again replays them, so
    // the load has to make the same draws in the same order to match.
    engine::Random::InitState(7);
    std::vector<std::string> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(roster->RandomInfo().name);
    // Tags 3 and 5 are shown beforehand to tell a tag that is left alone from one that is hidden:
    // tag 3 stays on and tag 5 goes off.
    Tag(3)->gameObject()->SetActive(true);
    Tag(5)->gameObject()->SetActive(true);
    // The manager's object is switched off so that the load has to switch it on again, which the
    // last check looks for.
    tags->gameObject()->SetActive(false);

    engine::Random::InitState(7);
    tags->LoadNormalLevel();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(tags->botInfo[static_cast<size_t>(i)].name, drawn[static_cast<size_t>(i)]);
    EXPECT_EQ(ShownTags(), (std::vector<bool>{true, true, true, true, false, false, false}))
        << "tag 3 keeps its state";
    EXPECT_EQ(Text(0), drawn[0]);
    EXPECT_EQ(Text(1), drawn[1]);
    EXPECT_EQ(Text(2), drawn[2]);
    EXPECT_EQ(TagPlace(0), CarPlace(0));
    EXPECT_EQ(TagPlace(1), CarPlace(1));
    // Tag 2 skips computer car 2 and sits on computer car 3, which is actor 4 at x = 4 and 80 m.
    EXPECT_EQ(TagPlace(2), CarPlace(3)) << "the third name sits on car 3";
    EXPECT_EQ(FrameScale(0), CarPlaceInfo::kNameFrameScale);
    EXPECT_TRUE(PlayerTagShown());
    EXPECT_EQ(tags->playerCarName->transform()->localPosition(),
              actors[0]->vehicleMovement->targetBody->position());
    EXPECT_EQ(tags->playerCarName->transform()->GetChild(0)->localScale(), CarPlaceInfo::kNameFrameScale);
    EXPECT_TRUE(tags->gameObject()->activeSelf());
}

TEST_F(PlaceTagsTest, AKnockOutShowsOneBossAndWritesItToTheKnockOutRecord) {
    // Two active cars are the player and one opponent, so a single computer tag may show once the
    // race runs.
    actorManager->activeActor = 2;
    engine::Random::InitState(11);
    // The boss comes from RandomInfo2, not from the RandomInfo of a normal level. The seed is set
    // again below so that the load draws the same one.
    const state::BotInfo2 boss = roster->RandomInfo2();
    engine::Random::InitState(11);
    tags->Load1vs1Level();

    std::string name, code;
    // The record fills both strings through its reference parameters; the code it returns is the
    // boss's flag.
    feature->KnockOutData()->GetBotInfo(name, code);
    EXPECT_EQ(name, boss.name);
    EXPECT_EQ(code, boss.flag);
    EXPECT_EQ(Text(0), boss.name);
    EXPECT_EQ(TagPlace(0), CarPlace(0));
    EXPECT_EQ(ShownTags(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_TRUE(PlayerTagShown());

    // After the start the tags are chosen by distance. The other computer cars are within 50 m as
    // well, so the active count alone keeps their tags hidden.
    StartRace();
    EXPECT_EQ(ShownTags(), (std::vector<bool>{true, false, false, false, false, false, false}))
        << "one computer car races";
}

TEST_F(PlaceTagsTest, ANitroHeatDrawsTheTournamentsOpponentsOnceAndSwapsCarsTwoAndThree) {
    state::BoostNitroGamePlayData nitro;
    // Four active cars leave three computer cars, yet seven opponents are drawn and stored: the
    // draw covers the whole set of tags, not just the cars in this heat.
    actorManager->activeActor = 4;
    engine::Random::InitState(5);
    std::vector<std::string> drawn;
    for (int i = 0; i < kTags; ++i) drawn.push_back(roster->RandomInfo2().name);
    engine::Random::InitState(5);
    tags->LoadNitroLevel(nitro);

    // The record starts empty, so having a value here means the load has written the drawn
    // opponents back for later heats.
    ASSERT_TRUE(nitro.CurrentInfo());
    ASSERT_EQ(nitro.CurrentInfo()->size(), 7u);
    for (int i = 0; i < kTags; ++i)
        EXPECT_EQ((*nitro.CurrentInfo())[static_cast<size_t>(i)].name, drawn[static_cast<size_t>(i)]);
    EXPECT_EQ(ShownTags(), (std::vector<bool>{true, true, true, false, false, false, false}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(i), drawn[static_cast<size_t>(i)]);
    EXPECT_EQ(TagPlace(2), CarPlace(3));
    EXPECT_TRUE(PlayerTagShown());
}

TEST_F(PlaceTagsTest, ANitroHeatReusesTheSavedOpponents) {
    state::BoostNitroGamePlayData nitro;
    const std::vector<state::BotInfo2> saved{{"Ada", "vn"}, {"Bo", "us"},  {"Cy", "fr"}, {"Di", "de"},
                                             {"Ed", "jp"},  {"Flo", "br"}, {"Gus", "it"}};
    // With a saved set in place the load keeps it, so the generator needs no seed here.
    nitro.SetCurrentInfo(saved);
    tags->LoadNitroLevel(nitro);

    ASSERT_EQ(nitro.CurrentInfo()->size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ((*nitro.CurrentInfo())[i].name, saved[i].name);
    EXPECT_EQ(ShownTags(), std::vector<bool>(kTags, true));
    for (int i = 0; i < kTags; ++i) EXPECT_EQ(Text(i), saved[static_cast<size_t>(i)].name);
    // The swap works both ways: tag 2 sits on computer car 3 at 80 m and tag 3 on computer car 2
    // at 85 m. From tag 4 on, index and car agree again.
    EXPECT_EQ(TagPlace(2), CarPlace(3));
    EXPECT_EQ(TagPlace(3), CarPlace(2));
    EXPECT_EQ(TagPlace(4), CarPlace(4));
}

TEST_F(PlaceTagsTest, AStreetRaceShowsThePlayersTagOnly) {
    // The tags are shown first so that the load has to hide them.
    for (int i = 0; i < kTags; ++i) Tag(i)->gameObject()->SetActive(true);
    tags->LoadStreetRacingLevel();
    EXPECT_EQ(ShownTags(), std::vector<bool>(kTags, false));
    EXPECT_TRUE(PlayerTagShown());
    EXPECT_TRUE(tags->gameObject()->activeSelf());
}

// ---------------------------------------------------------------------------------------------------
// Following the race

TEST_F(PlaceTagsTest, AtTheStartThePlayersTagShrinksAwayAndTheTagsShowTheCarsPlaces) {
    tags->LoadNormalLevel();
    tags->StartRace();
    // While the player's tag shrinks, following is held back; m_HandlePos turns true only after
    // the tag has gone.
    Frames(5);
    EXPECT_TRUE(PlayerTagShown()) << "still shrinking";
    EXPECT_FALSE(tags->m_HandlePos);
    Frames(10);
    EXPECT_FALSE(PlayerTagShown());
    EXPECT_TRUE(tags->m_HandlePos);
    EXPECT_EQ(FrameScale(0), (Vector3{0.5f, 0.5f, 0.5f})) << "the compact place look";
    EXPECT_EQ(actors[1]->rank, 2);
    // The text is the place number followed by its ending at a smaller size. Actor 1 is second at
    // 95 m behind the player at 100 m, so tag 0 reads 2 and ND.
    EXPECT_EQ(Text(0), "2<size=70%>ND");
    EXPECT_EQ(Text(6), "8<size=70%>TH");
    // The swap of the level load ends here: tag 2 now sits on computer car 2.
    for (int i = 0; i < kTags; ++i) EXPECT_EQ(TagPlace(i), CarPlace(i)) << "every tag follows its own car";
}

TEST_F(PlaceTagsTest, ATagShowsWhileItsCarIsWithinTheDistanceWindowAroundThePlayer) {
    EXPECT_FLOAT_EQ(tags->activeProgressThreshold, 50.0f);
    EXPECT_FLOAT_EQ(tags->minActiveProgressThreshold, -50.0f);
    tags->LoadNormalLevel();
    StartRace();
    // Both ends of the window count as inside: gaps of 50 and -50 show their tags, while 50.5 and
    // -50.5 do not. The gap of 120 is outside, and 0 and -3 are inside.
    PlaceGaps({50.0f, 50.5f, -50.0f, -50.5f, 0.0f, 120.0f, -3.0f});
    Frame();
    EXPECT_EQ(ShownTags(), (std::vector<bool>{true, false, true, false, true, false, true}));
    for (int i = 0; i < kTags; ++i) EXPECT_EQ(TagPlace(i), CarPlace(i));

    // Four active cars leave computer cars 0 to 2. Tags 4 and 6 go although their cars are within
    // the window, and tag 1 stays hidden because its gap is still 50.5.
    actorManager->activeActor = 4;
    Frame();
    EXPECT_EQ(ShownTags(), (std::vector<bool>{true, false, true, false, false, false, false}))
        << "cars out of the race lose their tags";
}

struct NearestCase {
    const char* name;
    std::vector<float> gaps;  // computer cars ahead of the player
    int nearest;              // -1: none
};

class NearestTable : public PlaceTagsTest, public ::testing::WithParamInterface<NearestCase> {};

// The gap is signed, so a car behind counts however far back it is, and a car at exactly 2.5 m
// ahead does not. The largest value under that limit wins, not the smallest absolute distance.
TEST_P(NearestTable, TheNearestCarIsTheOneWithTheLargestGapBelowTwoAndAHalfMetres) {
    const NearestCase& c = GetParam();
    tags->LoadNormalLevel();
    StartRace();
    PlaceGaps(c.gaps);
    Frame();
    EXPECT_EQ(tags->m_NearestIndex, c.nearest);
    // An index of -1 has to become a null car; using it to index the movements would read outside
    // the list.
    if (c.nearest < 0) {
        EXPECT_EQ(tags->NearestCar(), nullptr);
    } else {
        EXPECT_EQ(tags->NearestCar(), tags->vehicleMovements[static_cast<size_t>(c.nearest)].Get());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Nearest, NearestTable,
    ::testing::Values(NearestCase{"BarelyAhead", {-30, 1.0f, 2.4f, 2.5f, 10, 40, -1}, 2},
                      NearestCase{"ClosestBehind", {-30, -4, -0.5f, 2.5f, 10, 40, -200}, 2},
                      NearestCase{"FarBehindStillCounts", {-300, 3, 4, 5, 6, 7, 8}, 0},
                      NearestCase{"NoneWhenAllAreAhead", {2.5f, 3, 4, 5, 6, 7, 8}, -1}),
    [](const ::testing::TestParamInfo<NearestCase>& info) { return std::string(info.param.name); });

TEST_F(PlaceTagsTest, ATagShowsANewPlaceAsSoonAsItsCarChangesPlaceWithinOneToEight) {
    tags->LoadNormalLevel();
    StartRace();
    // By distance actor 1 would be seventh, ahead of the player alone. The ranks written below
    // differ from that, so the texts show that a tag reads the actor's rank rather than working
    // out a place itself.
    PlaceGaps({1, 2, 3, 4, 5, 6, 7});
    for (const auto& [rank, text] : {std::pair{3, "3<size=70%>RD"}, std::pair{0, "1<size=70%>ST"},
                                     std::pair{9, "8<size=70%>TH"}, std::pair{1, "1<size=70%>ST"}}) {
        actors[1]->rank = rank;
        Frame();
        EXPECT_EQ(Text(0), text) << rank;
        // The text is held within 1 to 8, but the remembered rank is the raw one: rank 9 reads as
        // 8 and TH while 9 is stored, and rank 0 reads as 1 and ST while 0 is stored.
        EXPECT_EQ(tags->ranks[0], rank);
    }
}

TEST_F(PlaceTagsTest, ClearingTheLevelHidesTheTagsAndStopsFollowing) {
    tags->LoadNormalLevel();
    StartRace();
    tags->ClearLevel();
    EXPECT_FALSE(tags->gameObject()->activeSelf());
    EXPECT_FALSE(tags->m_HandlePos);
    const Vector3 before = TagPlace(0);
    // The car moves on to 130 m, so a tag that still followed it would change its place.
    PlaceCar(1, 130.0f);
    // The object is switched on again so that it can update. A tag that stays put then shows that
    // following has ended, not just that the object was inactive.
    tags->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(TagPlace(0), before);
}

}  // namespace
