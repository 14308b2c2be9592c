#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

struct ObjectLife;

// One animation's timing, loops, ease, tags and callbacks. Owned by the tween manager at the top level or
// by the sequence it is nested in; code outside the tween module holds `Tween` handles instead.
class TweenNode {
public:
    using Callback = std::function<void()>;
    enum class Slot { Start, Update, StepComplete, Complete, Kill, Count };

    explicit TweenNode(float duration) : m_Duration(duration > 0.0f ? duration : 0.0f) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // ---- settings
    float delay() const { return m_Delay; }
    void SetDelay(float seconds) { m_Delay = seconds > 0.0f ? seconds : 0.0f; }
    int loops() const { return m_Loops; }
    LoopType loopType() const { return m_LoopType; }
    // A negative count loops without end; 0 counts as 1.
    void SetLoops(int loops, LoopType type);
    const EaseSettings& ease() const { return m_Ease; }
    void SetEase(EaseSettings ease) { m_Ease = std::move(ease); }
    bool unscaled() const { return m_Unscaled; }
    void SetUnscaled(bool unscaled) { m_Unscaled = unscaled; }
    void SetIntId(int id);
    void SetObjectId(const void* key);
    bool HasIntId(int id) const { return m_HasIntId && m_IntId == id; }
    bool HasObjectId(const void* key) const { return key && m_ObjectId == key; }
    // The object the tween animates; with a life handle the tween stops once that object is destroyed.
    void SetTarget(const void* key, std::shared_ptr<ObjectLife> life);
    // Another object whose destruction stops the tween.
    void SetLink(std::shared_ptr<ObjectLife> life) { m_LinkLife = std::move(life); }
    // True when this tween, or one nested in it, animates target.
    virtual bool Animates(const void* target) const { return target && m_Target == target; }
    // One callback per slot; a later set replaces the earlier one.
    void SetCallback(Slot slot, Callback callback) {
        m_Callbacks[static_cast<size_t>(slot)] = std::move(callback);
    }

    // ---- timing
    // Length of one loop.
    float duration() const { return m_Duration; }
    bool endless() const { return m_Loops < 0 && m_Duration > 0.0f; }
    // Length of all loops, after the delay; infinite for endless loops.
    float FullDuration() const;

    // ---- state
    bool started() const { return m_Started; }
    bool playing() const { return m_Playing; }
    void SetPlaying(bool playing) { m_Playing = playing; }
    bool nested() const { return m_Parent != nullptr; }
    // Killed or completed, itself or through the sequence holding it.
    bool Halted() const;
    // False once the target or the link object is destroyed.
    bool LinksAlive() const;

    // Top level: advances by delta seconds (the delay first); true when the tween reached its end with its
    // target and link still alive.
    bool Advance(double delta);
    // Jumps to the end with every own callback; nestedCallbacks also fires those of nested tweens and
    // sequence callbacks on the way. False for endless loops, which have no end.
    bool JumpToEnd(bool nestedCallbacks);
    // Back to the start of its delay; a started tween shows its start values again. No callbacks.
    void Rewind();
    // Marks the tween killed and runs its OnKill once.
    void MarkKilled();
    // Places the tween t seconds after its delay (t in [0, FullDuration()]), starting it first when needed.
    void Goto(float t, bool ownCallbacks, bool nestedCallbacks);
    // Runs one callback; a callback may replace or kill anything, its own tween included.
    void Fire(Slot slot);

    // Called by a sequence that takes this tween in: its delay becomes part of its place in the sequence,
    // and endless loops play once.
    void MakeNested(TweenNode* parent);
    const TweenNode* parent() const { return m_Parent; }

protected:
    void SetDuration(float duration) { m_Duration = duration > 0.0f ? duration : 0.0f; }
    // Eased progress of a position inside one loop.
    float EasedFraction(float position) const {
        return m_Ease.Evaluate(m_Duration > 0.0f ? position / m_Duration : 1.0f);
    }
    // Reads start values when the tween starts.
    virtual void Startup() {}
    // Shows the tween at a position inside loop number loop (already mirrored for a Yoyo loop).
    virtual void Render(float position, int loop, bool nestedCallbacks) = 0;
    // Back to the start without callbacks.
    virtual void RenderRewound() { Render(0.0f, 0, false); }

private:
    // Loops that play: endless loops stay endless, a tween without length plays its loops at once.
    int PlayedLoops() const;
    void RenderLoop(int loop, float position, bool nestedCallbacks);
    // Halted, or a callback destroyed the target or link on the way.
    bool Stopped() const;

    float m_Delay = 0.0f;                      // seconds before the first loop (top level only)
    float m_Duration;                          // seconds of one loop
    int m_Loops = 1;                           // loop count; negative: endless
    LoopType m_LoopType = LoopType::Restart;   // what each new loop does
    EaseSettings m_Ease;                       // ease of one loop
    bool m_Unscaled = false;                   // advances on real time, ignoring the time scale
    bool m_HasIntId = false;                   // m_IntId is set
    int m_IntId = 0;                           // int tag
    const void* m_ObjectId = nullptr;          // object tag
    const void* m_Target = nullptr;            // animated object (identity only)
    std::shared_ptr<ObjectLife> m_TargetLife;  // liveness of the target, when it is an engine object
    std::shared_ptr<ObjectLife> m_LinkLife;    // liveness of the linked object
    std::array<Callback, static_cast<size_t>(Slot::Count)> m_Callbacks;  // one per slot

    TweenNode* m_Parent = nullptr;  // sequence holding this tween, or null at the top level
    double m_Elapsed = 0.0;         // top level: seconds since creation, delay included
    int m_LoopsDone = 0;            // loops completed so far
    bool m_Started = false;         // start values read
    bool m_Playing = true;          // not paused
    bool m_Killed = false;          // killed or completed
};

}  // namespace engine
