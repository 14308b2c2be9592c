#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace race {

class LevelRoadMap;

// What both finish lines share: the finish shot that swings the level's camera to a fixed pose when the
// player crosses.
class FinishLine : public engine::Component {
public:
    static constexpr float kShotDuration = 2.5f;  // seconds the camera takes to reach the shot

    // Turns the camera's motion blur off (playing the win cue beside it) and moves the camera from where
    // it is to `camTransformation` in the shot's time. Without a level or its camera nothing happens.
    void PlayFinishCameraTransform();

    engine::Ref<engine::Transform> camTransformation;  // pose of the finish shot
    engine::Ref<LevelRoadMap> m_LevelRoadMap;          // the level, found among the parents on first use
};

}  // namespace race
