/*
 * Builds tweens that move, turn, scale, shake, punch and hop a transform. The public functions
 * pick a getter and setter pair or a channel, and the helpers mostly turn that into a read step,
 * which records the start, and an apply step, which sets the transform from that start and the
 * eased progress. The two steps share their state through a shared_ptr, so read has to run before
 * apply. Plain moves and scales hand a getter and setter to Tweens::To instead.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VibrationPath.h"

namespace engine {

namespace {

using Vector3Get = Vector3 (Transform::*)() const;
using Vector3Set = void (Transform::*)(Vector3);
using RotationGet = Quaternion (Transform::*)() const;
using RotationSet = void (Transform::*)(Quaternion);

// Callers return an empty Tween on false, before a lambda can capture the null pointer.
bool Present(const Transform* transform) {
    if (transform) return true;
    Debug::LogError("Tweens: no transform to tween");
    return false;
}

// The lambdas hold a bare pointer that does not keep the transform alive, so every tween built
// here must be given its target.
Tween Targeted(Tween tween, Transform* transform) {
    return tween.SetTarget(transform);
}

// get and set must name the same property in the same space, or the tween would start from a value
// it does not write.
Tween ToVector(Transform* transform, Vector3Get get, Vector3Set set, Vector3 end, float duration) {
    if (!Present(transform)) return Tween();
    return Targeted(Tweens::To<Vector3>([transform, get] { return (transform->*get)(); },
                                        [transform, set](Vector3 v) { (transform->*set)(v); }, end, duration),
                    transform);
}

Tween ToRotation(Transform* transform, RotationGet get, RotationSet set, Vector3 endEuler, float duration,
                 RotateMode mode) {
    if (!Present(transform)) return Tween();
    struct Start {
        Quaternion rotation;  // rotation when the tween starts
        Vector3 euler;        // its Euler angles
    };
    auto start = std::make_shared<Start>();
    // A quaternion cannot hold whole turns: 370 degrees becomes the same rotation as 10. The modes
    // that keep them use endEuler.
    const Quaternion end = Quaternion::Euler(endEuler);
    auto read = [transform, get, start] {
        start->rotation = (transform->*get)();
        start->euler = start->rotation.eulerAngles();
    };
    auto apply = [transform, set, start, mode, end, endEuler](float e) {
        switch (mode) {
            // Turns directly from one rotation to the other. The unclamped call lets eases that
            // pass 1, such as OutBack, swing past the end.
            case RotateMode::Fast:
                (transform->*set)(Quaternion::SlerpUnclamped(start->rotation, end, e));
                break;
            // Mixes the angles themselves, so whole turns are kept: from 10 to 370 degrees,
            // progress 0.5 gives 190.
            case RotateMode::FastBeyond360:
                (transform->*set)(Quaternion::Euler(Vector3::LerpUnclamped(start->euler, endEuler, e)));
                break;
            // The added turn stands on the left, so it acts about the fixed axes of the space that
            // get and set use. An endEuler of 90 degrees about one axis adds 45 at progress 0.5.
            case RotateMode::WorldAxisAdd:
                (transform->*set)(Quaternion::Euler(endEuler * e) * start->rotation);
                break;
            // On the right, the added turn acts about the transform's own axes as they were at the
            // start.
            case RotateMode::LocalAxisAdd:
                (transform->*set)(start->rotation * Quaternion::Euler(endEuler * e));
                break;
        }
    };
    return Targeted(Tweens::Custom(duration, std::move(read), std::move(apply)), transform);
}

// What a vibration adds its offset to.
enum class Vibrated { Position, Rotation, Scale };

Tween Vibrate(Transform* transform, float duration, Vibrated what, std::function<VibrationPath()> makePath) {
    if (!Present(transform)) return Tween();
    struct State {
        Vector3 position;     // local position at the start
        Quaternion rotation;  // local rotation at the start
        Vector3 scale;        // local scale at the start
        VibrationPath path;   // the offsets
    };
    auto state = std::make_shared<State>();
    // makePath is called here and not at build time, so each read brings a new path along with the
    // start it is added to.
    auto read = [transform, state, makePath = std::move(makePath)] {
        state->position = transform->localPosition();
        state->rotation = transform->localRotation();
        state->scale = transform->localScale();
        state->path = makePath();
    };
    // Offsets go on the recorded start and not on the current value, so they do not pile up from
    // one update to the next.
    auto apply = [transform, state, what](float e) {
        const Vector3 offset = state->path.Evaluate(e);
        switch (what) {
            case Vibrated::Position:
                transform->SetLocalPosition(state->position + offset);
                break;
            case Vibrated::Rotation:
                // The offset is in Euler degrees and turns about the local axes of the start
                // rotation.
                transform->SetLocalRotation(state->rotation * Quaternion::Euler(offset));
                break;
            case Vibrated::Scale:
                transform->SetLocalScale(state->scale + offset);
                break;
        }
    };
    return Targeted(Tweens::Custom(duration, std::move(read), std::move(apply)), transform);
}

Tween Shake(Transform* transform, Vibrated what, float duration, Vector3 strength, int vibrato,
            float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    // The lambda copies the arguments, since it can run after this call has returned.
    return Vibrate(transform, duration, what, [=] {
        return VibrationPath::Shake(duration, strength, vibrato, randomness, fadeOut, mode);
    });
}

// The size comes before the duration here, as in the public punch calls, while Shake and
// VibrationPath::Punch take the duration first.
Tween Punch(Transform* transform, Vibrated what, Vector3 punch, float duration, int vibrato,
            float elasticity) {
    return Vibrate(transform, duration, what,
                   [=] { return VibrationPath::Punch(duration, punch, vibrato, elasticity); });
}

// Height share of the hop at progress e: a parabola per jump, 0 between jumps.
float Hop(float e, int jumps) {
    // Some eases leave the range 0 to 1; out there the hop adds no height.
    if (jumps <= 0 || e <= 0.0f || e >= 1.0f) return 0.0f;
    const float scaled = e * static_cast<float>(jumps);
    // Each jump gets its own u from 0 to 1. With 2 jumps, progress 0.25 gives u = 0.5 and full
    // height, while 0.5 gives u = 0 and no height.
    const float u = scaled - std::floor(scaled);
    return 4.0f * u * (1.0f - u);
}

Tween Jump(Transform* transform, Vector3Get get, Vector3Set set, Vector3 end, float power, int jumps,
           float duration) {
    if (!Present(transform)) return Tween();
    auto start = std::make_shared<Vector3>();
    auto read = [transform, get, start] { *start = (transform->*get)(); };
    auto apply = [transform, set, start, end, power, jumps](float e) {
        // The hop is added on top of the straight line: from y = 0 to 2 with power 3 and one jump,
        // progress 0.5 gives 1 + 3 = 4.
        Vector3 p = Vector3::LerpUnclamped(*start, end, e);
        p.y += power * Hop(e, jumps);
        (transform->*set)(p);
    };
    return Targeted(Tweens::Custom(duration, std::move(read), std::move(apply)), transform);
}

}  // namespace

Tween TweenScale(Transform* transform, Vector3 end, float duration) {
    return ToVector(transform, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}

Tween TweenScale(Transform* transform, float end, float duration) {
    return TweenScale(transform, Vector3(end, end, end), duration);
}

Tween TweenLocalMove(Transform* transform, Vector3 end, float duration) {
    return ToVector(transform, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}

Tween TweenLocalMoveY(Transform* transform, float end, float duration) {
    if (!Present(transform)) return Tween();
    return Targeted(Tweens::To<float>([transform] { return transform->localPosition().y; },
                                      [transform](float y) {
                                          // The position is read again on each write, so x and z
                                          // changed by something else during the tween are kept.
                                          Vector3 p = transform->localPosition();
                                          p.y = y;
                                          transform->SetLocalPosition(p);
                                      },
                                      end, duration),
                    transform);
}

Tween TweenMove(Transform* transform, Vector3 end, float duration) {
    return ToVector(transform, &Transform::position, &Transform::SetPosition, end, duration);
}

Tween TweenRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return ToRotation(transform, &Transform::rotation, &Transform::SetRotation, endEuler, duration, mode);
}

Tween TweenLocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    // With the local pair, WorldAxisAdd turns about the parent's axes.
    return ToRotation(transform, &Transform::localRotation, &Transform::SetLocalRotation, endEuler, duration,
                      mode);
}

Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut, ShakeRandomnessMode mode) {
    return Shake(transform, Vibrated::Position, duration, strength, vibrato, randomness, fadeOut, mode);
}

Tween ShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut, ShakeRandomnessMode mode) {
    // The single strength applies to x, y and z alike.
    return ShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                         fadeOut, mode);
}

Tween ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut, ShakeRandomnessMode mode) {
    return Shake(transform, Vibrated::Rotation, duration, strength, vibrato, randomness, fadeOut, mode);
}

Tween ShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut, ShakeRandomnessMode mode) {
    return ShakeRotation(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                         fadeOut, mode);
}

Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut, ShakeRandomnessMode mode) {
    return Shake(transform, Vibrated::Scale, duration, strength, vibrato, randomness, fadeOut, mode);
}

Tween ShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                 bool fadeOut, ShakeRandomnessMode mode) {
    return ShakeScale(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                      fadeOut, mode);
}

Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, Vibrated::Position, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, Vibrated::Rotation, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, Vibrated::Scale, punch, duration, vibrato, elasticity);
}

Tween TweenJump(Transform* transform, Vector3 end, float power, int numJumps, float duration) {
    return Jump(transform, &Transform::position, &Transform::SetPosition, end, power, numJumps, duration);
}

Tween TweenLocalJump(Transform* transform, Vector3 end, float power, int numJumps, float duration) {
    return Jump(transform, &Transform::localPosition, &Transform::SetLocalPosition, end, power, numJumps,
                duration);
}

Tween TweenLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration, int resolution) {
    if (!Present(transform)) return Tween();
    // Empty until read fills it in; apply sees the same object through the shared_ptr.
    auto path = std::make_shared<TweenPath>();
    auto read = [transform, path, waypoints = std::move(waypoints), resolution] {
        std::vector<Vector3> points;
        points.reserve(waypoints.size() + 1);
        // The current position goes first, so the path leaves from wherever the transform is at
        // that moment: 3 waypoints make 4 points.
        points.push_back(transform->localPosition());
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        *path = TweenPath(points, resolution);
    };
    auto apply = [transform, path](float e) { transform->SetLocalPosition(path->Evaluate(e)); };
    return Targeted(Tweens::Custom(duration, std::move(read), std::move(apply)), transform);
}

}  // namespace engine
