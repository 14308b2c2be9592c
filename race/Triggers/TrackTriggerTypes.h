#pragma once

#include <filesystem>

namespace race {

// The level object types of the track triggers: finish lines, speed pads, lighting switches and
// occluders, each built under the level root from its placed object. Members a placed object may carry:
// - every type: "name" (the object's name, default its type);
// - the triggers: "size" (the trigger box, width × height × depth; default across the road);
// - finish lines: "shot" {"position", "lookAt"} (the finish shot, in the line's frame);
// - "ChangeSkyboxTrigger": "lighting" (a lighting set of the levels folder);
// - "Occluder": "radius", "onEnter" and "onExit" ({"enabled", "objects": names of placed objects whose
//   renderers it switches; they must be placed before it}).
class TrackTriggerTypes {
public:
    static constexpr const char* kLapChannel = "LapEventChannel";      // the two-lap line's lap channel
    static constexpr const char* kCueChannel = "SFXAudioCueChannel";   // where the pads' cue goes
    static constexpr const char* kCollectCue = "SpeedBoosterCollect";  // the pads' cue

    // Registers the builders; lighting sets are read from the levels folder.
    static void Register(const std::filesystem::path& levelsFolder);
};

}  // namespace race
