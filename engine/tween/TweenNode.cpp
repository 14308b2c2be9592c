/*
 * Turns elapsed time into loop numbers and positions and fires the callbacks on the way. Advance
 * and JumpToEnd set m_Elapsed and hand the time after the delay to Goto, which starts the tween if
 * needed, finishes each loop passed and renders through the derived class. Any callback may kill
 * the tween or destroy its objects, so Stopped is tested again after the steps that can run one.
 * Reaching the end only returns true; the caller then fires Complete and marks the node killed.
 */
#include "engine/tween/TweenNode.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Object.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Float time steps rarely sum to a duration exactly; this much short of the end counts as the end.
constexpr double kEndTolerance = 1e-5;

}  // namespace

void TweenNode::SetLoops(int loops, LoopType type) {
    m_Loops = loops == 0 ? 1 : loops;
    m_LoopType = type;
}

void TweenNode::SetIntId(int id) {
    m_HasIntId = true;
    m_IntId = id;
}

void TweenNode::SetObjectId(const void* key) {
    m_ObjectId = key;
}

void TweenNode::SetTarget(const void* key, std::shared_ptr<ObjectLife> life) {
    m_Target = key;
    m_TargetLife = std::move(life);
}

float TweenNode::FullDuration() const {
    if (endless()) return std::numeric_limits<float>::infinity();
    return m_Duration * static_cast<float>(PlayedLoops());
}

// A tween without length cannot be endless: with -1 loops it plays one, with 3 it plays all three
// in a single Goto.
int TweenNode::PlayedLoops() const {
    if (m_Duration <= 0.0f) return m_Loops < 0 ? 1 : m_Loops;
    return m_Loops;
}

// Walking up the parents lets one mark on a sequence halt everything nested in it.
bool TweenNode::Halted() const {
    for (const TweenNode* node = this; node; node = node->m_Parent) {
        if (node->m_Killed) return true;
    }
    return false;
}

bool TweenNode::Stopped() const {
    return Halted() || !LinksAlive();
}

bool TweenNode::LinksAlive() const {
    const auto alive = [](const std::shared_ptr<ObjectLife>& life) {
        // A missing handle counts as alive, so tweens without a target or link are not stopped.
        return !life || life->alive.load(std::memory_order_acquire);
    };
    return alive(m_TargetLife) && alive(m_LinkLife);
}

void TweenNode::MakeNested(TweenNode* parent) {
    m_Parent = parent;
    m_Delay = 0.0f;
    // Keeps FullDuration finite for a nested tween.
    if (m_Loops < 0) m_Loops = 1;
}

bool TweenNode::Advance(double delta) {
    m_Elapsed += delta;
    if (m_Elapsed < m_Delay) return false;
    const double t = m_Elapsed - m_Delay;
    const double full = FullDuration();
    // With a delay of 0.5 and one loop of 1 second, an elapsed 1.499995 gives t = 0.999995, which
    // is within the tolerance. Goto then receives exactly 1, so it takes its finished branch.
    const bool atEnd = !endless() && t + kEndTolerance >= full;
    Goto(static_cast<float>(atEnd ? full : t), true, true);
    return atEnd && !Stopped();
}

bool TweenNode::JumpToEnd(bool nestedCallbacks) {
    if (endless()) return false;
    const float full = FullDuration();
    m_Elapsed = static_cast<double>(m_Delay) + full;
    Goto(full, true, nestedCallbacks);
    return !Stopped();
}

void TweenNode::Rewind() {
    m_Elapsed = 0.0;
    // m_Started stays set, so a replay neither fires OnStart nor reads the start values again.
    if (!m_Started || Stopped()) return;
    m_LoopsDone = 0;
    RenderRewound();
}

void TweenNode::MarkKilled() {
    if (m_Killed) return;
    // Set before the callback, so a kill from inside OnKill returns at once.
    m_Killed = true;
    Fire(Slot::Kill);
}

void TweenNode::Fire(Slot slot) {
    Callback& stored = m_Callbacks[static_cast<size_t>(slot)];
    if (!stored) return;
    // Run a moved-out copy: the callback may replace its own slot while it runs.
    Callback running = std::move(stored);
    // A moved-from function has an unspecified state, so the slot is emptied explicitly for the
    // test below.
    stored = nullptr;
    try {
        running();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    Callback& after = m_Callbacks[static_cast<size_t>(slot)];
    // Puts the callback back for its next firing unless it installed a replacement.
    if (!after) after = std::move(running);
}

void TweenNode::Goto(float t, bool ownCallbacks, bool nestedCallbacks) {
    if (Stopped()) return;
    if (!m_Started) {
        m_Started = true;
        // OnStart runs before the start values are read, so it may set them.
        if (ownCallbacks) Fire(Slot::Start);
        if (Stopped()) return;
        Startup();
    }
    const int loops = PlayedLoops();
    int loop = 0;
    float position = 0.0f;
    bool finished = false;
    // Handled first because the last branch divides by the duration.
    if (m_Duration <= 0.0f) {
        loop = loops - 1;
        finished = true;
    } else if (loops >= 0 && t >= m_Duration * static_cast<float>(loops)) {
        loop = loops - 1;
        position = m_Duration;
        finished = true;
    } else {
        // For loops of 2 seconds, t = 5 gives loop 2 at position 1.
        loop = static_cast<int>(std::floor(t / m_Duration));
        position = t - static_cast<float>(loop) * m_Duration;
    }
    const int done = finished ? loops : loop;
    // Time can move backwards, and lowering the count lets those loops complete again.
    if (done < m_LoopsDone) m_LoopsDone = done;
    // A long step ends every loop it crosses. With 1-second loops, going from 0.5 to 2.5 renders
    // the ends of loops 0 and 1, each with its StepComplete, and then loop 2 at 0.5.
    while (m_LoopsDone < done) {
        RenderLoop(m_LoopsDone, m_Duration, nestedCallbacks);
        if (Stopped()) return;
        ++m_LoopsDone;
        if (ownCallbacks) Fire(Slot::StepComplete);
        if (Stopped()) return;
    }
    if (!finished) {
        RenderLoop(loop, position, nestedCallbacks);
        if (Stopped()) return;
    }
    if (ownCallbacks) Fire(Slot::Update);
}

void TweenNode::RenderLoop(int loop, float position, bool nestedCallbacks) {
    // Odd Yoyo loops are mirrored: with a duration of 2, position 0.5 of loop 1 renders at 1.5.
    const bool backwards = m_LoopType == LoopType::Yoyo && loop % 2 == 1;
    Render(backwards ? m_Duration - position : position, loop, nestedCallbacks);
}

}  // namespace engine
