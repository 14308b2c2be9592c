#pragma once

#include "engine/core/Component.h"

namespace race {

class LevelMapLightingSO;

// Switches the scene to another lighting set (sky, ambient light, reflections) whenever the player's car
// enters it.
class ChangeSkyboxTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    LevelMapLightingSO* m_LevelMapLighting = nullptr;  // the set applied
};

}  // namespace race
