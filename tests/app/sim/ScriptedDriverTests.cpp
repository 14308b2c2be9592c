/*
 * Plays one whole race in the test process with a simulated finger. StartFirstLevel boots the
 * game, waits for the home screen, taps it and answers the car once it can be controlled; the test
 * then lets the driver act before each frame until the race is completed. The fixture, the
 * engine's input and the driver share one ScriptedInputSource. Waits are counted in frames, so a
 * race that never ends fails instead of hanging.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <memory>

#include "app/sim/ScriptedDriver.h"
#include "app/support/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/math/Random.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/Runtime/Elements/ElementCollection.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "menus/Home/MainMenuManager.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Player/PlayerCarController.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/Finance/FinanceElementData.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The first level booted on the fakes, started from its home screen; the driver then takes the car.
class ScriptedDriverTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fixed seed, set before the game starts, keeps the random draws the same from run to
        // run.
        engine::Random::InitState(7);
        finger = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(finger);
        Travion::FlowObservable::Event<Travion::MainMenuElement>()->OnActiveWithData.Add([this](const std::any& data) {
            // The pointer form of any_cast gives null for another payload type instead of
            // throwing, so such an event leaves home as it was.
            if (const auto* director = std::any_cast<race::GamePlayManager*>(&data)) home = *director;
        });
    }
    void TearDown() override {
        engine::Input::SetSource(nullptr);
        GameFixture::TearDown();
    }
    // Checks done before each frame, so a condition that already holds costs no frame. On success
    // done runs a second time for the return value with no frame in between, so it must bear being
    // repeated. At 60 frames a second a limit of 3000 is 50 seconds of game time.
    static bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Frame(kFrameSeconds);
        return done();
    }
    static menus::MainMenuManager* HomeScreen() {
        const Travion::ElementCollection* elements = Travion::TravionRuntimeController::GetElements();
        const auto* element =
            elements ? elements->GetElement(&Travion::ElementType::Of<Travion::MainMenuElement>()) : nullptr;
        engine::GameObject* screen = element ? element->runtimeInstance.Get() : nullptr;
        // A screen that exists but is hidden counts as absent, so callers wait until it is really
        // shown.
        return screen && screen->activeInHierarchy() ? screen->GetComponent<menus::MainMenuManager>() : nullptr;
    }
    // Boots to the home screen and taps its start area; answers the player's car once the race runs.
    race::PlayerCarController* StartFirstLevel() {
        Start();
        if (!StepUntil([this] { return home && home->IsVehicleReady() && HomeScreen() &&
                                        HomeScreen()->enableClickStartGame; },
                       3000))
            return nullptr;
        // The tap is booked three frames ahead and lands during the StepUntil below. On a 1000 by
        // 2000 screen it falls at (500, 400).
        finger->Tap(engine::Time::frameCount() + 3,
                    {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.2f});
        race::PlayerCarController* player = home->playerCar.Get();
        return StepUntil([player] { return player && player->canControl; }, 1200) ? player : nullptr;
    }
    static int32_t Nitro(const race::PlayerCarController& player) {
        return player.m_FinanceData->GetFinanceElement(state::FinanceType::Nitro)->Value().Value();
    }

    std::shared_ptr<engine::ScriptedInputSource> finger;
    engine::Ref<race::GamePlayManager> home;
};

TEST_F(ScriptedDriverTest, DrivesTheFirstLevelToTheFinishNearTheMiddleOfTheRoadAndSpendsItsNitro) {
    race::PlayerCarController* player = StartFirstLevel();
    ASSERT_NE(player, nullptr);
    state::FinanceDataSO& wallet = *player->m_FinanceData;
    // Emptying the wallet first makes the stock exactly 2 whatever the level starts with: 5 - 5 +
    // 2 = 2. The press count and the final balance below rely on it.
    wallet.DecreaseFinance(state::FinanceType::Nitro, Nitro(*player), "", "");
    wallet.IncreaseFinance(state::FinanceType::Nitro, 2, "", "");
    app::sim::ScriptedDriver driver(*finger);
    player->playerMovement->HorizontalMove(3.0f);  // knocked aside: the driver brings it back
    float widest = 0.0f;                            // furthest off the middle after the first seconds
    const double start = engine::Time::time();
    const bool finished = StepUntil(
        [&] {
            driver.Drive(*player);
            // The car starts 3.0 off the middle, so the first five seconds are left out; counting
            // them would break the 0.5 limit at once.
            if (engine::Time::time() - start > 5.0)
                widest = std::max(widest, std::fabs(player->playerMovement->targetLateralOffset));
            return player->isRaceCompleted;
        },
        60 * 240);
    ASSERT_TRUE(finished) << "progress " << player->playerMovement->CurrentProgress();
    EXPECT_GT(player->TimeRace, 20.0f);
    EXPECT_LT(widest, 0.5f) << "steered back to the middle and kept there";
    EXPECT_TRUE(driver.fingerDown());
    EXPECT_EQ(driver.nitroPresses(), 2);
    EXPECT_EQ(Nitro(*player), 0) << "every nitro burnt";
    // The finger is still down at the finish, and the release is checked after one more frame has
    // read the input.
    driver.Lift();
    Frame(kFrameSeconds);
    EXPECT_FALSE(engine::Input::pointer().held);
}

}  // namespace
