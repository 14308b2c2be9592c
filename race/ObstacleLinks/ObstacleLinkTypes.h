#pragma once

namespace race {

// The level object types of the trigger links and the animated props, each built under the level root
// from its placed object. Members a placed object may carry (all optional):
// - every type: "name";
// - the links ("TriggerLinkToAnim", "TriggerLinkToSplineFollow", "TriggerLinkToVFX"): "playerOnly",
//   "size" (the trigger box, default across the road); the clip link "clipLength" (seconds); the
//   follower link "count", "speed" (metres per second), "length" (of their path ahead); the effect link
//   "count";
// - "Sign" (a roadside sign): "spin" (degrees per second about each axis), "turn" {"axis" "x", "y" or
//   "z", "speed", "world"}, "bob" {"speed", "min", "max"} (local heights);
// - "SnowMan": "delay" (seconds before its clip starts).
class ObstacleLinkTypes {
public:
    static void Register();
};

}  // namespace race
