#pragma once

#include "engine/core/Prefab.h"

namespace app {

// The race scene's pause overlay: a full-screen dimming canvas, hidden at first, that lets touches through.
class PauseCanvasTemplate {
public:
    static constexpr const char* kKey = "PauseCanvas";                          // catalogue key
    static constexpr const char* kTimeScaleChannel = "TimeScaleChangeChannel";  // the driver's time scale

    // Adds the template under its key.
    static void Register();
    static engine::Prefab Build();
};

}  // namespace app
