#pragma once

namespace race {

// The level object types of the obstacles, each built under the level root from its placed object and
// listed in the level's obstacle registry in track order. Members a placed object may carry (all
// optional; lengths in metres, speeds in radians per second):
// - every type: "name";
// - the obstacles the computer drivers steer around: "enterDistance", "exitDistance";
// - "ObstacleBlock", "BreakableProp": "size"; "safe" (the lateral ranges [min, max] that stay open,
//   in half widths of the road; default the road beside it); a breakable prop also "destroyCar";
// - "HorizontalMovableObstacle", "ObstacleMoveableSaw", "SawRadiusMovableObstacle": "lateralOffset",
//   "startLateral", "speed", "lateralRatio" (default the swing over the road's half width); the arc saw
//   also "radius";
// - "ObstacleWreckingBall": "length" (of its chain), "maxAngle", "angularSpeed", "startAngle" (degrees),
//   "lateralRatio";
// - "SoftObstacle": "size" (of the stack).
class ObstacleTypes {
public:
    static void Register();
};

}  // namespace race
