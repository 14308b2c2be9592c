// One whole level race played through the game, headless on the manual clock: the game booted through its
// start-up chain on the platform fakes, the start button tapped on the home screen, the player's car driven
// by the scripted driver against seven computer drivers at 45 frames a second, from the start until every
// car has finished or the results screen is up: simulated seconds per wall second, peak memory and
// allocations per frame (the steady ones counted after the warm-up until the first finish, with the share of
// those frames that allocate at all). And a street run with its traffic on the shared street set-up.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "app/Bootstrap.h"
#include "app/Scenes.h"
#include "app/sim/ScriptedDriver.h"
#include "bench/support/RaceBench.h"
#include "bench/support/StreetRun.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/display/Screen.h"
#include "flow/ElementScripts/LevelCompletedElement.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "menus/Home/MainMenuManager.h"
#include "platform/Services.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/adnetwork_b/AdmobClient.h"
#include "platform/prefs/PlayerPrefs.h"
#include "race/Actors/CarActorManager.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/HUD/GamePlayView.h"
#include "race/Player/PlayerCarController.h"

namespace {

using namespace race_bench;
using engine::GameObject;

constexpr int kMostWaitFrames = 2000;  // for the boot, the home screen and the HUD
constexpr int kTapDelayFrames = 3;     // from the start button's readiness to the tap
constexpr int32_t kSeed = 2026;        // one seed and one script give one race

bool StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < kMostWaitFrames && !done(); ++frame) engine::Engine::Step(kFrame);
    return done();
}

// The game on the platform fakes, from its first scene into the first level race.
class GameRace {
public:
    GameRace() : m_Driver(*m_Finger) {}

    // Boots the game and starts the race from the home screen; false when a step never came.
    bool Start() {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());
        engine::Random::InitState(kSeed);
        platform::Services::InstallFakes();
        platform::PlayerPrefs::ResetForTests();
        platform::MaxClient::InstallFake();
        platform::AdmobClient::InstallFake();
        engine::Input::SetSource(m_Finger);
        app::RegisterGame();
        engine::StartupHooks::Run(engine::StartupStage::BeforeAnySceneLoad);
        engine::StartupHooks::Run(engine::StartupStage::BeforeFirstSceneLoad);
        engine::SceneManager::LoadScene(app::FirstSceneName(), engine::LoadSceneMode::Single);
        if (!StepUntil([this] { return Director() && Director()->IsVehicleReady(); })) return false;
        if (!StepUntil([] {
                const auto* home = GameObject::FindObjectOfType<menus::MainMenuManager>();
                return home && home->enableClickStartGame;
            }))
            return false;
        // The start area covers the lower half of the screen.
        m_Finger->Tap(engine::Time::frameCount() + kTapDelayFrames,
                      {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.2f});
        if (!StepUntil([this] { return Hud() && Player() && Player()->canControl; })) return false;
        m_Player = Player();
        m_Hud = Hud();
        // The race is over for the game once its results screen is up, whoever is still on the road.
        Travion::FlowObservable::Event<Travion::LevelCompletedElement>()->OnActive.Add([this] { m_Results = true; });
        race::CarActorManager& actors = *Director()->TotalCar();
        m_Racing = actors.activeActor;
        for (int32_t i = 0; i < m_Racing; ++i)
            actors.carActors[static_cast<size_t>(i)]->OnRaceComplete.Add([this](race::CarActor*) { ++m_Finished; });
        return true;
    }

    // The scripted player's input for the next frame.
    void Drive() {
        if (race::PlayerCarController* player = m_Player.Get()) m_Driver.Drive(*player, m_Hud.Get());
    }

    bool over() const { return m_Finished == m_Racing || m_Results; }
    int32_t racing() const { return m_Racing; }
    int32_t finished() const { return m_Finished; }
    float length() const {
        const race::PlayerCarController* player = m_Player.Get();
        return player && player->vehicleMovement ? player->vehicleMovement->totalSplineLength : 0.0f;
    }

    static void TearDown() {
        engine::Input::SetSource(nullptr);
        engine::Addressables::Catalog().Clear();
        engine::Resources::ClearLoaders();
        engine::StartupHooks::Clear();
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());
        engine::AssetDatabase::Clear();
    }

private:
    static race::GamePlayManager* Director() { return GameObject::FindObjectOfType<race::GamePlayManager>(); }
    static race::GamePlayView* Hud() { return GameObject::FindObjectOfType<race::GamePlayView>(); }
    static race::PlayerCarController* Player() {
        race::GamePlayManager* director = Director();
        race::CarActorManager* actors = director ? director->TotalCar() : nullptr;
        return actors ? dynamic_cast<race::PlayerCarController*>(actors->GetPlayerActor()) : nullptr;
    }

    std::shared_ptr<engine::ScriptedInputSource> m_Finger = std::make_shared<engine::ScriptedInputSource>();
    app::sim::ScriptedDriver m_Driver;  // the player's driving
    engine::Ref<race::PlayerCarController> m_Player;  // found once the race has started
    engine::Ref<race::GamePlayView> m_Hud;
    int32_t m_Racing = 0;               // cars in the race
    int32_t m_Finished = 0;             // cars past the finish
    bool m_Results = false;             // the results screen came
};

// The first level race of a new player: the player and seven computer drivers to the end of the race.
void BM_LevelRaceThroughTheGame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeakMemory();
        auto race = std::make_unique<GameRace>();
        if (!race->Start()) {
            state.SkipWithError("the race did not start");
            GameRace::TearDown();
            break;
        }
        state.ResumeTiming();
        GameRace& game = *race;
        RunRace(state, game.length(),
                RaceScript{.finished = [&game] { return game.over(); },
                           .racing = [&game] { return game.finished() == 0; },
                           .beforeFrame = [&game] { game.Drive(); }});
        state.counters["cars"] = game.racing();
        state.counters["finished"] = game.finished();
        state.PauseTiming();
        race.reset();
        GameRace::TearDown();
        state.ResumeTiming();
    }
    state.SetLabel("first level");
}
BENCHMARK(BM_LevelRaceThroughTheGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK(race_bench::BM_StreetRunWithTraffic)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
