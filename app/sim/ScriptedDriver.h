#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {
class ScriptedInputSource;
}

namespace race {
class GamePlayView;
class PlayerCarController;
}  // namespace race

namespace app::sim {

// Drives the player's car through the finger the player drives with: the finger goes down on the track
// (away from the HUD's buttons) and stays down for the throttle, slides sideways to steer the car back
// towards the middle of the road ahead, and nitro is pressed whenever the wallet has some and none burns.
// Call Drive once between two frames; each call schedules the next frame's input.
class ScriptedDriver {
public:
    static constexpr float kDeadZone = 0.05f;  // metres off the aim that are left alone
    static constexpr int kPressTries = 6;      // places tried when a press lands on the HUD
    static constexpr int kPressCheckFrames = 3;  // frames under control without steering before a new press

    explicit ScriptedDriver(engine::ScriptedInputSource& finger) : m_Finger(finger) {}

    // The next frame's input for the player's car. With a HUD, nitro goes through its button.
    void Drive(race::PlayerCarController& player, race::GamePlayView* hud = nullptr);
    // Lifts the finger (after the finish, or before handing the screen to something else).
    void Lift();

    bool fingerDown() const { return m_Down; }
    int32_t nitroPresses() const { return m_NitroPresses; }

private:
    void Steer(race::PlayerCarController& player, int64_t next);
    void PressNitro(race::PlayerCarController& player, race::GamePlayView* hud);
    static bool HasNitro(const race::PlayerCarController& player);
    engine::Vector2 PressPoint() const;

    engine::ScriptedInputSource& m_Finger;
    bool m_Down = false;          // the finger is on the screen
    int m_UnheldFrames = 0;       // frames under control the car has not followed the finger
    int m_PressTry = 0;           // which of the press points it went down on
    engine::Vector2 m_Position;   // where the finger is, pixels
    int32_t m_NitroPresses = 0;   // nitro starts asked for
};

}  // namespace app::sim
