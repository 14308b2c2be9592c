#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene. Pause and volume are process-wide and reset with the engine.
class AudioListener : public Component {
public:
    // While paused, sources that do not ignore the pause hold their place.
    static bool pause();
    static void SetPause(bool paused);
    // Gain applied to every source that does not ignore the listener volume, in [0, 1].
    static float volume();
    static void SetVolume(float volume);
    // The first enabled listener, or none.
    static AudioListener* main();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
