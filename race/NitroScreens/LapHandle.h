#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace core {
class Vector2EventChannelSO;
}  // namespace core

namespace engine {
class Text;
}  // namespace engine

namespace race {

// The lap text of the nitro final heat: lap 1 of 2 when enabled, then each (lap, laps) of its channel.
class LapHandle : public engine::Component {
public:
    // "LAP  <size=70><color=#FFD200>{lap}</color></size>/{laps}", both numbers in their shortest form.
    static std::string LapText(float lap, float laps);

    core::Vector2EventChannelSO* m_LapHandle = nullptr;  // (lap, laps) from the multi-lap finish line
    engine::Ref<engine::Text> m_LapText;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLapChange(engine::Vector2 lapAndLaps);
};

}  // namespace race
