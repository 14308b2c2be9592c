#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "race/GameMode/LevelCompletedStep.h"

namespace platform {
class SettingsFile;
}

namespace app {

// What every race logic's settings file holds: the start camera and the end-of-race chain.
struct RaceLogicSettings {
    engine::Vector3 cameraToStartPosition;        // the start camera from the start road point
    engine::Vector3 cameraToStartRotation;        // its angles in degrees
    std::vector<race::LevelCompletedStep> steps;  // the end-of-race chain

    // Reads them from the file's root; what is wrong is logged and skipped.
    void ReadFrom(const platform::SettingsFile& file);

    template <class Logic>
    void ApplyTo(Logic& logic) const {
        logic.EndGameStep = steps;
        logic.m_CameraToStartPosition = cameraToStartPosition;
        logic.m_CameraToStartRotation = cameraToStartRotation;
    }
};

}  // namespace app
