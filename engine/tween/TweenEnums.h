#pragma once

namespace engine {

// What a tween does when one loop ends and another begins.
enum class LoopType {
    Restart = 0,     // jump back to the start value
    Yoyo = 1,        // play backwards, then forwards again
    Incremental = 2  // keep going from the end value by the same change
};

// How a rotation tween reaches its end angles.
enum class RotateMode {
    Fast = 0,           // the shortest way to the end rotation
    FastBeyond360 = 1,  // through the Euler angles as given, whole turns included
    WorldAxisAdd = 2,   // adds the angles about the world axes
    LocalAxisAdd = 3    // adds the angles about the object's own axes
};

// How shake offsets turn from one vibration to the next.
enum class ShakeRandomnessMode {
    Full = 0,     // each turn is random within the randomness
    Harmonic = 1  // smaller random turns, for a more even shake
};

}  // namespace engine
