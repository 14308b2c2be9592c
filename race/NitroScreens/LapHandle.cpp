/*
 * Keeps a text in step with a lap channel, listening only between OnEnable and OnDisable.
 */
#include "race/NitroScreens/LapHandle.h"

#include <fmt/format.h>

#include "core/EventChannels/Channels.h"
#include "engine/ui/Text.h"

namespace race {

std::string LapHandle::LapText(float lap, float laps) {
    return fmt::format("LAP  <size=70><color=#FFD200>{}</color></size>/{}", lap, laps);
}

void LapHandle::OnEnable() {
    // Puts the start text back on each enable, since the text would otherwise still show the last
    // lap it was given.
    if (engine::Text* text = m_LapText.Get()) text->SetText(LapText(1, 2));
    if (m_LapHandle) m_LapHandle->OnEventRaised.Add(this, &LapHandle::OnLapChange);
}

void LapHandle::OnDisable() {
    if (m_LapHandle) m_LapHandle->OnEventRaised.Remove(this, &LapHandle::OnLapChange);
}

void LapHandle::OnLapChange(engine::Vector2 lapAndLaps) {
    if (engine::Text* text = m_LapText.Get()) text->SetText(LapText(lapAndLaps.x, lapAndLaps.y));
}

}  // namespace race
