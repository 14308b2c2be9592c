/*
 * Plays a race with a single scripted finger, scheduling input for the next frame. The first Drive
 * puts the finger down, and later calls check that the car follows it, slide it to steer and start
 * nitro when possible. If the car ignores the finger, it is lifted and the following call presses
 * at the next point of a fixed list. Steering works from the touch position the car last took in,
 * so the two share one pixel scale.
 */
#include "app/sim/ScriptedDriver.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/display/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "race/HUD/GamePlayView.h"
#include "race/Player/PlayerCarController.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/Finance/FinanceElementData.h"

namespace app::sim {
namespace {

// Where the finger goes down, as shares of the screen, in the order they are tried.
constexpr std::array<engine::Vector2, ScriptedDriver::kPressTries> kPressPoints{{
    {0.5f, 0.5f}, {0.5f, 0.38f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.62f}, {0.5f, 0.26f}}};

}  // namespace

void ScriptedDriver::Drive(race::PlayerCarController& player, race::GamePlayView* hud) {
    const int64_t next = engine::Time::frameCount() + 1;
    if (!m_Down) {
        m_Position = PressPoint();
        m_Finger.Press(next, m_Position);
        m_Down = true;
        m_UnheldFrames = 0;
        return;
    }
    // Without control the car cannot follow the finger, so these frames do not count against the
    // press point.
    if (!player.canControl || !player.isAlive || player.isRaceCompleted) return;
    // A press that landed on the HUD never steers: lift and go down somewhere else.
    m_UnheldFrames = player.isTouchDrag ? 0 : m_UnheldFrames + 1;
    // With a limit of 3, the fourth unheld frame in a row lifts the finger. The modulo leads from
    // the last point back to the first.
    if (m_UnheldFrames > kPressCheckFrames) {
        m_Finger.Release(next, m_Position);
        m_Down = false;
        m_PressTry = (m_PressTry + 1) % kPressTries;
        return;
    }
    if (player.isTouchDrag) Steer(player, next);
    PressNitro(player, hud);
}

// Does nothing when the finger is already up, so it may be called on any frame. The press point is
// kept for the next Drive.
void ScriptedDriver::Lift() {
    if (!m_Down) return;
    m_Finger.Release(engine::Time::frameCount() + 1, m_Position);
    m_Down = false;
}

void ScriptedDriver::Steer(race::PlayerCarController& player, int64_t next) {
    const race::PlayerMovement* movement = player.playerMovement.Get();
    const float metresPerPixel = race::PlayerCarController::kDragGain * engine::Time::fixedDeltaTime();
    // The scale is a divisor below, so a zero physics step must stop here.
    if (!movement || metresPerPixel <= 0.0f) return;
    // The car steps sideways by the finger's travel since the last physics step; the aim is the middle
    // of the road ahead.
    const float off = movement->targetLateralOffset;
    float pixels = 0.0f;
    if (std::fabs(off) > kDeadZone) {
        const float most = player.maxTouchDragDelta / metresPerPixel;
        // At 0.01 metres per pixel, an offset of 0.3 m asks for -30 pixels; the clamp holds that
        // to the largest drag the car accepts.
        pixels = std::clamp(-off / metresPerPixel, -most, most);
    }
    // Measured from the car's last touch position, not from the finger, so several frames between
    // two physics steps do not add the same correction twice.
    const engine::Vector2 wanted{player.previousTouchPosition.x + pixels, m_Position.y};
    if (wanted.x == m_Position.x) return;
    m_Position = wanted;
    m_Finger.Move(next, m_Position);
}

void ScriptedDriver::PressNitro(race::PlayerCarController& player, race::GamePlayView* hud) {
    if (player.IsUsingNitro() || !HasNitro(player)) return;
    if (hud) {
        hud->OnClick_Nitro();
    } else {
        player.UsingNitro();
    }
    // Counts requests; whether nitro really began to burn is not checked.
    ++m_NitroPresses;
}

bool ScriptedDriver::HasNitro(const race::PlayerCarController& player) {
    if (!player.NitroModule()) return false;
    const state::FinanceDataSO* wallet = player.m_FinanceData.Get();
    const state::FinanceElementData* nitro = wallet ? wallet->GetFinanceElement(state::FinanceType::Nitro) : nullptr;
    return nitro && nitro->Value().Value() > 0;
}

// Screen size is read at the press, so a share of 0.3 on a width of 1080 gives x = 324.
engine::Vector2 ScriptedDriver::PressPoint() const {
    const engine::Vector2 share = kPressPoints[static_cast<size_t>(m_PressTry)];
    return {static_cast<float>(engine::Screen::width()) * share.x,
            static_cast<float>(engine::Screen::height()) * share.y};
}

}  // namespace app::sim
