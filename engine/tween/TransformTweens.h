#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class Transform;

// Tween shortcuts for a transform. Each tween targets the transform (Tweens::Kill(transform) finds it,
// and it stops once the transform is destroyed) and reads its start when it starts. A null transform
// logs an error and gives an inert handle.

Tween TweenScale(Transform* transform, Vector3 end, float duration);
Tween TweenScale(Transform* transform, float end, float duration);
Tween TweenLocalMove(Transform* transform, Vector3 end, float duration);
Tween TweenLocalMoveY(Transform* transform, float end, float duration);
// World position.
Tween TweenMove(Transform* transform, Vector3 end, float duration);
// World rotation to (or by, in the axis-add modes) Euler angles in degrees.
Tween TweenRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform* transform, Vector3 endEuler, float duration,
                       RotateMode mode = RotateMode::Fast);

// Shakes of the local position, local rotation (strength in degrees) and local scale; they end where
// they started. vibrato: swings per second; randomness: degrees (0 to 180).
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true,
                    ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true,
                    ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true,
                    ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true,
                    ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true,
                 ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true,
                 ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

// Punches of the local position, local rotation (degrees) and local scale: out by punch and back,
// swinging past the start by elasticity (0 to 1) times each swing.
Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);

// Moves to end (world or local position) while hopping numJumps times, power high.
Tween TweenJump(Transform* transform, Vector3 end, float power, int numJumps, float duration);
Tween TweenLocalJump(Transform* transform, Vector3 end, float power, int numJumps, float duration);

// Moves the local position along a Catmull-Rom path from where it starts through the waypoints, at even
// speed; resolution: samples per segment.
Tween TweenLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                     int resolution = 10);

}  // namespace engine
