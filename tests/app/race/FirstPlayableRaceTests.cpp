#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "app/flow/ScreenTemplates.h"
#include "app/support/GameFixture.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Random.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/LevelCompletedElement.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/PopupKnockOutCompletedElement.h"
#include "flow/ElementScripts/UIInGameElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "menus/Garage/GarageViewHandle.h"
#include "platform/backend/FakeBackendClient.h"
#include "race/AI/AICarController.h"
#include "race/Actors/CarActorManager.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/GamePlay/LevelCompletedActiveData.h"
#include "race/HUD/GamePlayView.h"
#include "race/Track/LevelRoadMap.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace {

constexpr int32_t kSeed = 20261227;
constexpr double kFrameSeconds = 1.0 / 45.0;
constexpr int kMostFrames = 45 * 240;  // a race still running after four minutes has gone wrong

// One car crossing the line: its place in the actor list and its race time.
struct Finisher {
    int32_t id = 0;
    float time = 0.0f;
    bool operator==(const Finisher&) const = default;
};

// What a race left behind.
struct RaceResult {
    std::vector<Finisher> finishers;  // in crossing order
    int32_t levelAfter = 0;           // the player's level once the player has finished
    bool hudReleased = false;         // the HUD went with the player's finish
    double resultsAfter = 0.0;        // seconds from the player's finish to the results screen
    std::string nextLevel;            // the level built after the chain
};

// The game booted through its start-up chain on the fakes and a manual clock, with stand-ins for the home
// screen (it starts the race when the test asks) and for the results screen (it notes when it opens), and
// a scripted finger that holds the screen and steers a little.
class FirstPlayableRaceTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::InitState(kSeed);
        input = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(input);
        auto& catalog = engine::Addressables::Catalog();
        catalog.AddTemplate(
            "Flow/MainMenuElement",
            app::flow::ScreenTemplate("MainMenuElement", Travion::ElementType::Of<Travion::MainMenuElement>(),
                                      app::flow::ScreenAnimation::None));
        catalog.AddTemplate(
            "Flow/LevelCompletedElement",
            app::flow::ScreenTemplate("LevelCompletedElement",
                                      Travion::ElementType::Of<Travion::LevelCompletedElement>(),
                                      app::flow::ScreenAnimation::None));
        catalog.AddTemplate(
            "Flow/PopupKnockOutCompletedElement",
            app::flow::ScreenTemplate("PopupKnockOutCompletedElement",
                                      Travion::ElementType::Of<Travion::PopupKnockOutCompletedElement>(),
                                      app::flow::ScreenAnimation::None));
        Travion::FlowObservable::Event<Travion::MainMenuElement>()->OnActiveWithData.Add(
            [this](const std::any& data) {
                if (const auto* director = std::any_cast<race::GamePlayManager*>(&data)) home = *director;
                ++homeOpenings;
            });
        // The results screen closes by calling the director back; the knock-out popup through its payload.
        Travion::FlowObservable::Event<Travion::LevelCompletedElement>()->OnActiveWithData.Add(
            [this](const std::any&) {
                resultsOpenedAt = engine::Time::time();
                closeResults = [this] {
                    Travion::GameCommand::Release<Travion::LevelCompletedElement>().Build();
                    Director()->HandleCompleted();
                };
            });
        Travion::FlowObservable::Event<Travion::PopupKnockOutCompletedElement>()->OnActiveWithData.Add(
            [this](const std::any& data) {
                resultsOpenedAt = engine::Time::time();
                const auto* result = std::any_cast<race::LevelCompletedActiveData>(&data);
                knockOutWon = result && result->isWin;
                std::function<void()> next = result ? result->next : nullptr;
                closeResults = [next] {
                    Travion::GameCommand::Release<Travion::PopupKnockOutCompletedElement>().Build();
                    if (next) next();
                };
            });
        Travion::FlowObservable::Event<Travion::UIInGameElement>()->OnRelease.Add(
            [this](bool) { hudReleased = true; });
        // The garage's upgrade step after a race goes on at its tap-to-continue.
        Travion::FlowObservable::UIEvent<Travion::GarageElement>()->OnShowCompleted.Add([] {
            if (auto* garage = engine::GameObject::FindObjectOfType<menus::GarageViewHandle>())
                garage->OnClick_TapToContinue();
        });
    }
    void TearDown() override {
        engine::Input::SetSource(nullptr);
        GameFixture::TearDown();
    }

    static void Step() { Frame(kFrameSeconds); }
    static bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Step();
        return done();
    }
    race::GamePlayManager* Director() const { return home.Get(); }
    race::CarActorManager* Actors() const { return Director()->m_CarActorManager.Get(); }

    // Boots into the race scene until the home screen stands over the placed grid.
    void Boot() {
        Start();
        ASSERT_TRUE(StepUntil([this] { return Director() && Director()->IsVehicleReady(); }, 2000));
    }
    // The home screen's start: the cars' start, the home screen goes and the HUD comes, whose activation
    // starts the race; the finger goes down in the middle of the screen and sways from side to side.
    void StartFromHome() {
        race::GamePlayManager* director = Director();
        director->OnBeforeStartRace();
        Travion::GameCommand::Release<Travion::MainMenuElement>().Build();
        Travion::GameCommand::Add<Travion::UIInGameElement>().ActiveData(director).Build();
        const int64_t now = engine::Time::frameCount();
        const engine::Vector2 middle{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
        input->Press(now + 5, middle);
        for (int sway = 0; sway < 60; ++sway) {
            const float side = (sway % 2 == 0 ? 1.0f : -1.0f) * 40.0f;
            input->Move(now + 10 + sway * 90, middle + engine::Vector2{side, 0.0f});
        }
    }

    // One race from the home screen to the next level built behind the chain.
    RaceResult Race() {
        RaceResult result;
        race::GamePlayManager* director = Director();
        const int32_t racing = Actors()->activeActor;
        for (int32_t i = 0; i < racing; ++i)
            Actors()->carActors[static_cast<size_t>(i)]->OnRaceComplete.Add([&result](race::CarActor* car) {
                result.finishers.push_back({car->id, car->TimeRace});
            });
        hudReleased = false;
        resultsOpenedAt = -1.0;
        closeResults = nullptr;
        StartFromHome();
        double playerFinishedAt = -1.0;
        const bool finished = StepUntil(
            [&] {
                if (playerFinishedAt < 0.0 && Actors()->GetPlayerActor()->isRaceCompleted) {
                    playerFinishedAt = engine::Time::time();
                    result.levelAfter = gamePlayLevel();
                }
                return static_cast<int32_t>(result.finishers.size()) == racing && resultsOpenedAt >= 0.0;
            },
            kMostFrames);
        EXPECT_TRUE(finished) << result.finishers.size() << " of " << racing << " cars finished";
        result.hudReleased = hudReleased;
        result.resultsAfter = resultsOpenedAt - playerFinishedAt;
        // The results screen closes: the chain runs on and the next level is built.
        const int homesBefore = homeOpenings;
        if (closeResults) closeResults();
        EXPECT_TRUE(
            StepUntil([&] { return homeOpenings > homesBefore && director->IsVehicleReady(); }, 2000));
        if (race::LevelRoadMap* map = director->currentRoadMap.Get())
            result.nextLevel = map->gameObject()->name();
        return result;
    }
    int32_t gamePlayLevel() const { return Director()->m_GamePlayData->CurrentLevel(); }
    std::vector<std::vector<std::string>> FinishEvents() const {
        std::vector<std::vector<std::string>> events;
        for (const platform::FakeCall& call : fakes.backend->Calls())
            if (call.operation == "LogEvent" && !call.args.empty() && call.args[0] == "level_track" &&
                std::find(call.args.begin(), call.args.end(), "action_type=_end") != call.args.end())
                events.push_back(call.args);
        return events;
    }

    std::shared_ptr<engine::ScriptedInputSource> input;  // the finger
    engine::Ref<race::GamePlayManager> home;             // the director the home screen opened with
    int homeOpenings = 0;
    double resultsOpenedAt = -1.0;       // game time the results screen opened
    std::function<void()> closeResults;  // what closing it does
    bool knockOutWon = false;            // the knock-out popup's outcome
    bool hudReleased = false;
};

TEST_F(FirstPlayableRaceTest,
       ThePlayerAndSevenComputerCarsRaceToTheFinishAndTheNextLevelLoadsTheSameEveryTime) {
    std::vector<RaceResult> runs;
    for (int run = 0; run < 2; ++run) {
        if (run > 0) {
            TearDown();
            SetUp();
        }
        Boot();
        ASSERT_EQ(Actors()->activeActor, 8);
        ASSERT_EQ(gamePlayLevel(), 1);
        runs.push_back(Race());
        const RaceResult& result = runs.back();
        ASSERT_EQ(result.finishers.size(), 8u);
        for (const Finisher& car : result.finishers)
            EXPECT_GT(car.time, 20.0f) << "a race over the whole track";
        EXPECT_EQ(result.levelAfter, 2);
        EXPECT_TRUE(result.hudReleased);
        EXPECT_NEAR(result.resultsAfter, 2.0, 0.1) << "RankView two seconds after the player's finish";
        EXPECT_NE(result.nextLevel.find("Level02"), std::string::npos) << result.nextLevel;
        const auto finishes = FinishEvents();
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_NE(std::find(finishes[0].begin(), finishes[0].end(), "level=1"), finishes[0].end());
    }
    EXPECT_EQ(runs[0].finishers, runs[1].finishers) << "one seed and one script give one race";
}

TEST_F(FirstPlayableRaceTest, AKnockOutLevelIsRacedAgainstItsBoss) {
    Boot();
    Director()->m_GamePlayData->Data()->SetLevel(13);
    Director()->ResetLevel();
    ASSERT_TRUE(StepUntil([this] { return Director()->IsVehicleReady() && homeOpenings >= 2; }, 2000));
    ASSERT_TRUE(Director()->IsKnockOutMode());
    EXPECT_EQ(Actors()->activeActor, 2);
    const auto* boss = dynamic_cast<race::AICarController*>(Actors()->carActors[1].Get());
    ASSERT_NE(boss, nullptr);
    const std::vector<race::AIIntelligenceSO*>& bosses =
        engine::AssetDatabase::FindFirst<race::LevelDifficultySO>()->bossAI;
    EXPECT_NE(std::find(bosses.begin(), bosses.end(), boss->brainAI), bosses.end()) << "a boss drives it";
    const RaceResult result = Race();
    ASSERT_EQ(result.finishers.size(), 2u);
    EXPECT_EQ(result.levelAfter, 14);
    EXPECT_EQ(Director()->m_GamePlayData->CurrentKnockOutLevel(), 1);
    const race::CarActor* player = Actors()->GetPlayerActor();
    EXPECT_EQ(knockOutWon, result.finishers.front().id == player->id) << "won when the player crossed first";
    EXPECT_TRUE(result.hudReleased);
}

}  // namespace
