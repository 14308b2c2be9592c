#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class Object;
class TweenNode;

// A light handle to a tween owned by the tween manager. Copies refer to the same tween; once the tween is
// killed or completed every call on its handles does nothing, so a handle never dangles. Setters chain.
// A tween nested in a sequence is played and controlled through that sequence, and its delay and loops
// are fixed once it is nested.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenNode>& node) : m_Node(node) {}

    // Neither killed nor completed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Active and not paused.
    bool IsPlaying() const;
    // Length after the delay, of one loop or of all loops (infinite for endless loops).
    float Duration(bool includeLoops = true) const;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // overshoot: the Back overshoot, the Elastic amplitude or the flash count; period: the Elastic period
    // as a fraction of the duration.
    Tween& SetEase(Ease ease, float overshoot, float period = 0.0f);
    // The curve, read from 0 to 1 over each loop, replaces the standard ease.
    Tween& SetEase(const AnimationCurve& curve);
    // loops < 0 loops without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(int id);
    Tween& SetId(const Object* object);
    // The animated object: kills by target find the tween, and it stops once the object is destroyed.
    Tween& SetTarget(const Object* target);
    // Another object whose destruction kills the tween.
    Tween& SetLink(const Object* object);
    // true: advances on real time, also at time scale 0.
    Tween& SetUpdate(bool ignoreTimeScale);

    // One callback per kind; a later set replaces the earlier one.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween where it is (OnKill runs, OnComplete does not); with complete it first jumps to the end
    // and runs OnComplete, unless it loops without end.
    void Kill(bool complete = false);
    // Jumps to the end value and runs OnComplete, then the tween is gone. Nothing for endless loops.
    // withCallbacks also fires the nested callbacks of a sequence passed on the way.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    // Back to the start of the delay, playing again.
    void Restart();
    // Back to the start of the delay, paused.
    void Rewind();

protected:
    std::shared_ptr<TweenNode> Lock() const { return m_Node.lock(); }
    // The tween when it is alive and at the top level (controllable); otherwise null with a warning
    // for a nested one.
    std::shared_ptr<TweenNode> Controllable() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenNode> m_Node;  // owned by the manager or a sequence
};

}  // namespace engine
