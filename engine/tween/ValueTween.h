#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// How a tweened value type blends between two values and grows over incremental loops.
template <class T>
struct TweenValue;

// Types with + and * float: straight-line blends.
template <class T>
struct LinearTweenValue {
    static T Blend(T from, T to, float t) { return from + (to - from) * t; }
    static T Increment(T value, T from, T to, int loop) {
        return value + (to - from) * static_cast<float>(loop);
    }
};

template <>
struct TweenValue<float> : LinearTweenValue<float> {};
template <>
struct TweenValue<Vector2> : LinearTweenValue<Vector2> {};
template <>
struct TweenValue<Vector3> : LinearTweenValue<Vector3> {};
template <>
struct TweenValue<Color> : LinearTweenValue<Color> {};

template <>
struct TweenValue<int> {
    static int Blend(int from, int to, float t) {
        return Mathf::RoundToInt(static_cast<float>(from) + static_cast<float>(to - from) * t);
    }
    static int Increment(int value, int from, int to, int loop) { return value + (to - from) * loop; }
};

template <>
struct TweenValue<Quaternion> {
    static Quaternion Blend(Quaternion from, Quaternion to, float t) {
        return Quaternion::SlerpUnclamped(from, to, t);
    }
    static Quaternion Increment(Quaternion value, Quaternion from, Quaternion to, int loop) {
        const Quaternion step = Quaternion::Inverse(from) * to;
        for (int i = 0; i < loop; ++i) value = value * step;
        return value;
    }
};

// Tweens a value read and written through a getter and a setter, from the value it has when the tween
// starts to an end value.
template <class T>
class ValueTween final : public TweenNode {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : TweenNode(duration), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end) {}

protected:
    void Startup() override { m_Start = m_Getter(); }
    void Render(float position, int loop, bool) override {
        T value = TweenValue<T>::Blend(m_Start, m_End, EasedFraction(position));
        if (loopType() == LoopType::Incremental && loop > 0) {
            value = TweenValue<T>::Increment(value, m_Start, m_End, loop);
        }
        m_Setter(value);
    }

private:
    std::function<T()> m_Getter;      // reads the property
    std::function<void(T)> m_Setter;  // writes the property
    T m_Start{};                      // value when the tween started
    T m_End;                          // value at the end of the first loop
};

}  // namespace engine
