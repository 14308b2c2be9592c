/*
 * Checks how a car actor manager numbers, ranks, starts, finishes and resets eight cars. The
 * fixture builds the cars and their manager; the tests then set distances and flags by hand and
 * call the manager or an actor directly, mostly without running frames. The manager's activeActor
 * sets how many cars from the front of the list take part, and carActorCompletedCount sets which
 * rank is given out first. A finish goes from the actor to the manager, which counts it, and on to
 * the callback given to Initialization, so tests that watch finishes call Initialization first.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "race/Actors/CarActorManager.h"
#include "race/Movement/AIMovement.h"
#include "race/Vehicle/VehicleBody.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "race/VehicleEffects/EngineSoundEffect.h"
#include "race/support/TestActors.h"
#include "state/Seams/RaceActorsHook.h"
#include "support/EngineFixture.h"

namespace {

using race::AIMovement;
using race::CarActor;
using race::CarActorManager;
using test_actors::PlainMovement;
using test_actors::TestActor;

// Eight cars, the player's first on a movement of its own and seven on computer movements, each with a
// drive and a body with an engine sound, under a manager built with them.
class ActorManagerTest : public EngineFixture {
protected:
    static constexpr int kCars = 8;

    void SetUp() override {
        EngineFixture::SetUp();
        // The wiring, the manager's car list included, is done between BeginBuild and EndBuild.
        // Tests read carLength and sortedIndex straight after SetUp and expect them to cover the
        // eight cars.
        engine::Engine::BeginBuild();
        for (int i = 0; i < kCars; ++i) {
            engine::GameObject* car = engine::GameObject::Create("Car" + std::to_string(i));
            auto* actor = car->AddComponent<TestActor>();
            if (i == 0) {
                actor->vehicleMovement = car->AddComponent<PlainMovement>();
            } else {
                actor->vehicleMovement = car->AddComponent<AIMovement>();
            }
            auto* control = car->AddComponent<race::VehicleBodyControl>();
            engine::GameObject* body = engine::GameObject::Create("Body", car->transform());
            control->body = body->AddComponent<race::VehicleBody>();
            control->body->engineSound = body->AddComponent<race::EngineSoundEffect>();
            actor->vehicleBodyControl = control;
            actors.push_back(actor);
        }
        manager = engine::GameObject::Create("Actors")->AddComponent<CarActorManager>();
        for (TestActor* actor : actors) manager->carActors.emplace_back(actor);
        engine::Engine::EndBuild();
    }

    // Sets the cars from the front of the list and leaves the distances of the others alone. A
    // vector longer than eight would index past the actors.
    void SetDistances(const std::vector<float>& distances) {
        for (size_t i = 0; i < distances.size(); ++i)
            actors[i]->vehicleMovement->distanceVehicleTraveled = distances[i];
    }
    std::vector<int> Ranks() const {
        std::vector<int> ranks;
        for (const TestActor* actor : actors) ranks.push_back(actor->rank);
        return ranks;
    }
    // Meant for indices 1 to 7, since car 0 carries a PlainMovement. The result is used without a
    // null check.
    AIMovement* Ai(int index) const {
        return dynamic_cast<AIMovement*>(actors[index]->vehicleMovement.Get());
    }
    bool EngineOn(int index) const { return actors[index]->vehicleBodyControl->body->engineSound->isEnabled; }

    std::vector<TestActor*> actors;
    CarActorManager* manager = nullptr;
};

TEST_F(ActorManagerTest, SetsTheCarsUpInListOrderAndCountsAFinishBeforeTheFinishCallback) {
    EXPECT_EQ(manager->carLength, kCars);
    EXPECT_EQ(manager->sortedIndex, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    std::vector<std::pair<CarActor*, int>> finishes;  // actor and the count the callback saw
    // The callback reads the manager's count while it runs, so a count raised only after the
    // callback would be recorded as 0 and 1 instead of 1 and 2.
    manager->Initialization(CarActor::RaceCompleteListener::Lambda(
        [&](CarActor* actor) { finishes.emplace_back(actor, manager->carActorCompletedCount); }));
    for (int i = 0; i < kCars; ++i) {
        EXPECT_EQ(actors[i]->id, i);
        EXPECT_EQ(actors[i]->carActorManager.Get(), manager);
        EXPECT_EQ(actors[i]->calls, std::vector<std::string>{"Initialize"});
    }
    EXPECT_EQ(manager->GetPlayerActor(), actors[0]);
    // Relative progress is a car's own distance minus the player's: 70 - 50 = 20 for car 2 and 20
    // - 50 = -30 for car 1.
    SetDistances({50, 20, 70});
    EXPECT_FLOAT_EQ(actors[2]->GetRelativeProgressToPlayer(), 20.0f);
    EXPECT_FLOAT_EQ(actors[1]->GetRelativeProgressToPlayer(), -30.0f);

    // Car 3 finishes before the player, so the order of finishing differs from the list order and
    // the recorded counts can be told apart from ids.
    actors[3]->RaceComplete();
    actors[0]->RaceComplete();
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(finishes[0], (std::pair<CarActor*, int>{actors[3], 1}));
    EXPECT_EQ(finishes[1], (std::pair<CarActor*, int>{actors[0], 2}));

    manager->OnRaceStart();
    EXPECT_EQ(manager->carActorCompletedCount, 0);
}

// The ranking from a previous order and the finishers of the race.
struct RankCase {
    const char* name;
    int active;                                 // cars in the race
    std::vector<float> distances;               // per actor
    std::vector<std::pair<int, int>> finished;  // actor and the rank it finished with
    int completed;                              // finishers counted
    std::vector<int> ranks;                     // after the ranking; 0 = never ranked
};

class RankingTable : public ActorManagerTest, public ::testing::WithParamInterface<RankCase> {};

// The finish state is set by hand instead of through RaceComplete, so a row can give the count and
// the flagged cars independently: one row counts eight finishers without flagging a car.
TEST_P(RankingTable, RanksTheCarsOfTheRaceByDistance) {
    const RankCase& c = GetParam();
    manager->activeActor = c.active;
    SetDistances(c.distances);
    for (const auto& [actor, rank] : c.finished) {
        actors[actor]->isRaceCompleted = true;
        actors[actor]->rank = rank;
    }
    manager->carActorCompletedCount = c.completed;
    manager->UpdateRank();
    EXPECT_EQ(Ranks(), c.ranks);
}

// In the first row car 4 leads with 80 and car 0 trails with 10, giving ranks 1 and 8. With two
// finishers counted, cars 2 and 7 keep ranks 1 and 2 and the other six start at 3, so car 4 takes
// 3 and car 0 takes 8. With two active cars, car 1 at 50 beats car 0 at 10, while the cars after
// them keep rank 0 despite their greater distances.
INSTANTIATE_TEST_SUITE_P(
    Ranking, RankingTable,
    ::testing::Values(
        RankCase{"ByDistance", 8, {10, 50, 30, 20, 80, 70, 60, 40}, {}, 0, {8, 4, 6, 7, 1, 2, 3, 5}},
        RankCase{"EqualDistanceLaterInThePreviousOrderFirst",
                 8,
                 {10, 50, 30, 20, 5, 50, 4, 3},
                 {},
                 0,
                 {5, 2, 3, 4, 6, 1, 7, 8}},
        RankCase{"FinishersKeepTheirRankTheOthersFollowThem",
                 8,
                 {10, 50, 30, 20, 80, 70, 60, 40},
                 {{2, 1}, {7, 2}},
                 2,
                 {8, 6, 1, 7, 3, 4, 5, 2}},
        RankCase{"SwitchedOffCarsAreLeftOut",
                 2,
                 {10, 50, 300, 200, 800, 700, 600, 400},
                 {},
                 0,
                 {2, 1, 0, 0, 0, 0, 0, 0}},
        RankCase{"NothingAfterEightFinishers",
                 8,
                 {10, 50, 30, 20, 80, 70, 60, 40},
                 {},
                 8,
                 {0, 0, 0, 0, 0, 0, 0, 0}},
        RankCase{"SevenFinishersStillRankTheLastCar",
                 8,
                 {10, 50, 30, 20, 80, 70, 60, 40},
                 {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}},
                 7,
                 {8, 1, 2, 3, 4, 5, 6, 7}}),
    [](const ::testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

// The order left by one ranking is where the next one starts. In list order car 5 stands after car
// 1 and wins the tie at 50; that moves it before car 1, so the second ranking turns the pair
// round.
TEST_F(ActorManagerTest, EqualDistancesSwapAtEveryRankingFromThePreviousOrder) {
    SetDistances({10, 50, 30, 20, 5, 50, 4, 3});
    manager->UpdateRank();
    EXPECT_EQ(actors[5]->rank, 1);
    EXPECT_EQ(actors[1]->rank, 2);
    manager->UpdateRank();
    EXPECT_EQ(actors[1]->rank, 1) << "now car 1 is the later of the two in the previous order";
    EXPECT_EQ(actors[5]->rank, 2);
}

// The movement is told on the change to rank 1, not on the value itself: rank 3 gives no call, the
// first 1 gives one and the repeated 1 adds none.
TEST_F(ActorManagerTest, TakingFirstPlaceTellsTheMovementOnce) {
    auto* player = dynamic_cast<PlainMovement*>(actors[0]->vehicleMovement.Get());
    actors[0]->UpdateRank(3);
    EXPECT_EQ(player->topCalls, 0);
    actors[0]->UpdateRank(1);
    actors[0]->UpdateRank(1);
    EXPECT_EQ(player->topCalls, 1);

    // A computer car leading with nitro turns it off at once when its driver keeps none for the lead.
    Ai(2)->UsingNitro([] { return 0.0f; }, false);
    actors[2]->UpdateRank(1);
    EXPECT_FALSE(Ai(2)->IsUsingNitro());
}

TEST_F(ActorManagerTest, TheComputerCarToAccelerateIsTheLeadingLivingOneWithoutNitro) {
    for (TestActor* actor : actors) actor->isAlive = true;
    // Falling distances give each car a rank of its index plus one, so the leading computer cars
    // are met in list order.
    SetDistances({90, 80, 70, 60, 50, 40, 30, 20});
    manager->UpdateRank();
    actors[1]->isAlive = false;
    Ai(2)->UsingNitro([] { return 1.0f; }, false);
    EXPECT_EQ(manager->GetAIAcceleration(), actors[3]) << "past the player, a dead car and one on nitro";

    // With three active cars the candidates end at car 2. The player, the dead car and the one on
    // nitro are passed over, and nothing is left.
    manager->activeActor = 3;
    EXPECT_EQ(manager->GetAIAcceleration(), nullptr) << "cars out of the race are never chosen";
}

TEST_F(ActorManagerTest, TheRaceStartPlaysTheStartSoundOfTheCarsInTheRace) {
    manager->activeActor = 2;
    // A count left over from before the start, so that its return to 0 can be seen.
    manager->carActorCompletedCount = 3;
    manager->OnRaceStart();
    EXPECT_EQ(manager->carActorCompletedCount, 0);
    EXPECT_TRUE(EngineOn(0));
    EXPECT_TRUE(EngineOn(1));
    for (int i = 2; i < kCars; ++i) EXPECT_FALSE(EngineOn(i)) << i;
}

TEST_F(ActorManagerTest, ResettingTheLevelCompletesEveryCarSilentlyAndStopsItsRoutines) {
    int finishes = 0;
    manager->Initialization(CarActor::RaceCompleteListener::Lambda([&finishes](CarActor*) { ++finishes; }));
    // Control is given first so that its loss can be seen, and the race start turns the engines on
    // so that a late engine stop would show.
    for (TestActor* actor : actors) actor->canControl = true;
    manager->OnRaceStart();
    manager->ResetLevel();
    for (const TestActor* actor : actors) {
        EXPECT_TRUE(actor->isRaceCompleted);
        EXPECT_FALSE(actor->canControl);
    }
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(manager->carActorCompletedCount, 0);
    // In the single-car tests a normal finish stops the engine after 100 frames, so 150 frames
    // would reveal a stop routine that outlived the reset.
    Frames(150);
    for (int i = 0; i < kCars; ++i) EXPECT_TRUE(EngineOn(i)) << "the finish's engine stop was stopped: " << i;
}

TEST_F(ActorManagerTest, TheDevelopersWinCompletesTheRaceOfEveryCarThatHasNotFinished) {
    int finishes = 0;
    manager->Initialization(CarActor::RaceCompleteListener::Lambda([&finishes](CarActor*) { ++finishes; }));
    ASSERT_EQ(state::RaceActorsHook::Get(), manager);
    // One of the four active cars finishes by itself, then RaceCompleteAll adds cars 0, 1 and 3,
    // which makes 4. Cars 4 to 7 are out of the race and stay unfinished.
    manager->activeActor = 4;
    actors[2]->RaceComplete();
    state::RaceActorsHook::Get()->RaceCompleteAll();
    EXPECT_EQ(finishes, 4) << "car 2 finished once";
    EXPECT_EQ(manager->carActorCompletedCount, 4);
    for (int i = 0; i < kCars; ++i) EXPECT_EQ(actors[i]->isRaceCompleted, i < 4) << i;

    // Switching off the manager's object withdraws it from the hook, so Get() can return null and
    // its users have to allow for that.
    manager->gameObject()->SetActive(false);
    EXPECT_EQ(state::RaceActorsHook::Get(), nullptr);
}

}  // namespace
