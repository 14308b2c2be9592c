/*
 * Turns held arrow keys and a held mouse press into sideways pointer movement in the InputState.
 * The key and mouse handlers record what is held, and Advance then moves the pointers by the
 * elapsed time. The keys drive a finger of their own, while the mouse builds up an offset that is
 * added to its real position.
 */
#include "engine/desktop/DesktopSteering.h"

#include "engine/input/InputState.h"

namespace engine {

void DesktopSteering::KeyChanged(KeyCode key, bool down) {
    switch (key) {
        case KeyCode::LeftArrow: m_Left = down; break;
        case KeyCode::RightArrow: m_Right = down; break;
        case KeyCode::UpArrow: m_Up = down; break;
        default: break;
    }
}

void DesktopSteering::MousePressed(Vector2 position) {
    m_MouseOffset = Vector2::zero();
    m_MouseSteers = !OverUi(position);
}

void DesktopSteering::MouseReleased() {
    m_MouseSteers = false;
    m_MouseOffset = Vector2::zero();
}

bool DesktopSteering::OverUi(Vector2 position) {
    EventSystem::RaycastAll(position, m_Hits);
    return !m_Hits.empty();
}

int32_t DesktopSteering::KeyDirection() const {
    return (m_Right ? 1 : 0) - (m_Left ? 1 : 0);
}

void DesktopSteering::Advance(InputState& state, float dt, Vector2 mouse, Vector2Int pixels) {
    // At 540 pixels wide and a dt of 1/60 this is 0.3 * 540 / 60 = 2.7 pixels.
    const float step = kWidthsPerSecond * static_cast<float>(pixels.x) * dt;
    if (m_MouseSteers && step > 0.0f) {
        m_MouseOffset.x += mouse.x < 0.5f * static_cast<float>(pixels.x) ? -step : step;
        state.PointerMove(kMouseLeft, mouse + m_MouseOffset);
    }
    const bool held = m_Left || m_Right || m_Up;
    if (!held) {
        if (m_FingerDown) state.PointerUp(kFingerId, m_Finger);
        m_FingerDown = false;
        return;
    }
    if (!m_FingerDown) {
        const Vector2 spot{kFingerSpot.x * static_cast<float>(pixels.x), kFingerSpot.y * static_cast<float>(pixels.y)};
        // While UI covers the spot the finger stays up, and each later call with a key held tries
        // again.
        if (OverUi(spot)) return;
        m_Finger = spot;
        m_FingerDown = true;
        state.PointerDown(kFingerId, m_Finger);
        return;
    }
    // Left and right together give 0: the finger stays pressed but does not move.
    if (KeyDirection() == 0 || step <= 0.0f) return;
    m_Finger.x += static_cast<float>(KeyDirection()) * step;
    state.PointerMove(kFingerId, m_Finger);
}

}  // namespace engine
