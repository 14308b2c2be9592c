#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Object;

// Makes tweens and controls them by id or target. Tweens play from the frame they are made in (advanced
// after Update and routines); "To" tweens read their start value when they start, after their delay.
class Tweens {
public:
    // Hooks the tween manager into the frame loop; making the first tween does it too.
    static void Init();

    // A value tween from whatever getter reads at the start to end. T: float, int, Vector2, Vector3,
    // Quaternion or Color (deduced from end).
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        if (!getter || !setter) return Invalid();
        return Register(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }
    // Tweens only the alpha of a colour property.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration);
    // A float from a fixed start, handed to onValue on every update.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // A tween whose start runs when it starts and whose apply gets each update's eased progress.
    static Tween Custom(float duration, std::function<void()> start, std::function<void(float)> apply);
    // The game's time scale.
    static Tween ToTimeScale(float end, float duration);
    static Sequence NewSequence();

    // Kills every top-level tween with this id (completing it first when asked); answers how many.
    static int Kill(int id, bool complete = false);
    // Kills every top-level tween tagged with the object or animating it (also through a nested tween).
    static int Kill(const Object* targetOrId, bool complete = false);
    static int KillAll(bool complete = false);
    // Sends the matching tweens to their end, running their OnComplete; answers how many matched.
    static int Complete(int id, bool withCallbacks = false);
    static int Complete(const Object* targetOrId, bool withCallbacks = false);
    // Some live tween matches.
    static bool IsTweening(int id);
    static bool IsTweening(const Object* targetOrId);
    // Live top-level tweens.
    static int ActiveCount();

private:
    static Tween Register(std::shared_ptr<TweenNode> node);
    static Tween Invalid();
};

}  // namespace engine
