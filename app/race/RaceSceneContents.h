#pragma once

namespace engine {
class Camera;
}

namespace app {

// The race scene's game objects as the editor wired them: the race director with the actors' manager, the
// player's car with its boost displays as its first actor and seven computer cars after it, the camera rig
// on the race camera, the race progress, the place tags, the car builder, the motion blur on the race
// camera and the pause overlay, over the mode registry and the overlay template.
class RaceSceneContents {
public:
    static constexpr const char* kDirectorChannel = "GamePlayManagerEventChannel";  // the garage's way in
    static constexpr const char* kRemindNitroChannel = "RemindNitroChannel";        // the nitro reminder
    static constexpr const char* kTimeScaleChannel = "TimeScaleChange";             // the player's time scale
    static constexpr const char* kWarningChannel = "WarningInfoChannel";            // a car closing in
    static constexpr int kAICars = 7;                                               // actors 1 to 7

    static void Add(engine::Camera& raceCamera);
};

}  // namespace app
