#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/sim/RaceTracker.h"
#include "app/sim/ScriptedDriver.h"
#include "core/Seams/ItemType.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/math/RandomGenerator.h"
#include "race/GameMode/GamePlayMode.h"

namespace engine {
class Button;
class GameObject;
class ScriptedInputSource;
}  // namespace engine

namespace Travion {
class ElementType;
}

namespace race {
class GamePlayManager;
class PlayerCarController;
}  // namespace race

namespace app::sim {

// Plays the game from whatever screen is on top of the flow, once per frame: from a start screen it
// starts the next race (now and then through the challenge chooser into the nitro tournament or a street
// run), drives it with the scripted driver, and answers every other screen the way a player would: its
// tap-to-continue first, then the back key, at last by releasing it. Rewarded adverts that a screen
// offers are taken now and then, drawn from the seed.
class ScriptedPlayer {
public:
    static constexpr double kTapEvery = 1.0;       // simulated seconds between two taps on a screen
    static constexpr double kBackKeyAfter = 4.0;   // on the same screen this long, the back key
    static constexpr double kReleaseAfter = 12.0;  // and then its release
    static constexpr float kAdvertChance = 0.3f;   // share of offered rewarded adverts taken
    static constexpr double kStuckSeconds = 8.0;   // a car under control that stays put this long gives up
    static constexpr double kReviveAfter =
        4.0;  // simulated seconds a street failure view waits for its prompt

    ScriptedPlayer(std::shared_ptr<engine::ScriptedInputSource> finger, int32_t seed);

    // Looks at the screen and acts; call once between two frames.
    void Step();

    RaceTracker& tracker() { return m_Tracker; }
    // The level is built from the saved player and waits at a start screen.
    bool GameLoaded();
    // The top screen and the player's car, for the stall message.
    std::string Situation();

private:
    // One screen answered by hand: the start screens, the chooser and the offers of rewarded adverts.
    bool AnswerKnownScreen(const Travion::ElementType& top, engine::GameObject& screen);
    void StartFromHome(engine::GameObject& screen);
    void StartFromChallengeScreen(engine::GameObject& screen);
    void ChooseChallenge(engine::GameObject& screen);
    // The tap-to-continue, the back key, the release, as the screen stays on top.
    void AnswerAnyScreen(const Travion::ElementType& top, engine::GameObject& screen);
    // The screen's tap-to-continue button when one is shown and takes taps.
    static engine::Button* ShownContinue(engine::GameObject& screen);
    bool TapShownContinue(engine::GameObject& screen);
    // The car under control has not moved on for a while.
    bool Stuck(const race::PlayerCarController& player);
    // The race screen's give-up-this-try button: the car comes back at its last checkpoint.
    void GiveUpTry(engine::GameObject& screen);
    // A street failure view without its give-up prompt: its revive button, after a while.
    bool TapStreetRevive(engine::GameObject& screen);
    bool TakeAdvert();
    bool Due(double& last, double every) const;

    race::GamePlayManager* Director();
    bool StartScreenReady(const Travion::ElementType* top, race::GamePlayManager* director) const;
    static bool FlowBusy();

    std::shared_ptr<engine::ScriptedInputSource> m_Finger;
    ScriptedDriver m_Driver;
    RaceTracker m_Tracker;
    engine::RandomGenerator m_Choices;              // the advert answers
    engine::Ref<race::GamePlayManager> m_Director;  // the race director, found once it exists
    const Travion::ElementType* m_Top = nullptr;    // the screen on top at the last step
    double m_TopSince = 0.0;                        // simulated seconds it has been on top from
    double m_LastTap = -1e9;                        // simulated seconds of the last action of each kind
    double m_LastBack = -1e9;
    double m_LastRelease = -1e9;
    double m_LastStart = -1e9;
    bool m_AdvertAnswered = false;  // the offer on top was answered
    int32_t m_RacesInMode = 0;      // races since the mode last changed
    race::GamePlayMode m_Mode = race::GamePlayMode::Normal;
    race::GamePlayMode m_LastChallenge = race::GamePlayMode::StreetRacing;  // the challenge played last
    int32_t m_ChooserEmptyAtLevel = -1;                  // player level at which the chooser had nothing open
    bool m_WasRacing = false;                            // at the last step
    float m_Driven = 0.0f;                               // metres the car had driven when it last moved on
    double m_DrivenAt = 0.0;                             // simulated seconds of that
    core::ItemType m_Suggested = core::ItemType::Nitro;  // the boost the suggestion popup offers
    engine::LifeToken<ScriptedPlayer> m_Life{this};
};

}  // namespace app::sim
