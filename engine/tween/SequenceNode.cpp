/*
 * Plays nested tweens and callbacks along one timeline. Items are accepted only before the start,
 * and each stretches the length to cover it. Render then sweeps from the position last shown to
 * the new one, visiting items in the direction of travel, setting tweens to their local time and
 * firing the callbacks passed. The last position, the loop and each item's shown time carry over
 * between calls and decide what has changed.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <exception>

#include "engine/log/Debug.h"

namespace engine {

namespace {

// A nested tween this close to its end counts as ended (float sums of start and length).
constexpr float kEndTolerance = 1e-5f;

// A std::exception from a callback is logged here so that the items after it still get their turn.
void RunCallback(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

}  // namespace

SequenceNode::SequenceNode() : TweenNode(0.0f) {
    EaseSettings linear;
    linear.ease = Ease::Linear;
    SetEase(linear);
}

// Walks from this sequence up through its parents, so a sequence can be nested neither in itself
// nor in one it already holds.
bool SequenceNode::Contains(const TweenNode* node) const {
    for (const TweenNode* n = this; n; n = n->parent()) {
        if (n == node) return true;
    }
    return false;
}

void SequenceNode::Extend(float end) {
    if (end > duration()) SetDuration(end);
}

bool SequenceNode::Insert(float at, const std::shared_ptr<TweenNode>& tween) {
    if (started()) {
        Debug::LogWarning("Tweens: a sequence cannot change once it has started");
        return false;
    }
    if (!tween || tween->started() || tween->nested() || tween->Halted() || Contains(tween.get())) {
        Debug::LogWarning("Tweens: only a tween that has not started and is in no sequence can be nested");
        return false;
    }
    // With at = 2, a delay of 0.5 and a FullDuration of 3, the tween starts at 2.5 and the
    // timeline reaches at least 5.5.
    const float start = std::max(0.0f, at) + tween->delay();
    tween->MakeNested(this);
    m_Items.push_back(Item{start, tween, nullptr});
    m_LastTweenStart = start;
    Extend(start + tween->FullDuration());
    return true;
}

void SequenceNode::InsertCallback(float at, std::function<void()> callback) {
    if (started()) {
        Debug::LogWarning("Tweens: a sequence cannot change once it has started");
        return;
    }
    const float time = std::max(0.0f, at);
    m_Items.push_back(Item{time, nullptr, std::move(callback)});
    Extend(time);
}

void SequenceNode::AppendInterval(float seconds) {
    if (started()) {
        Debug::LogWarning("Tweens: a sequence cannot change once it has started");
        return;
    }
    Extend(duration() + std::max(0.0f, seconds));
}

void SequenceNode::PrependInterval(float seconds) {
    if (started()) {
        Debug::LogWarning("Tweens: a sequence cannot change once it has started");
        return;
    }
    const float shift = std::max(0.0f, seconds);
    for (Item& item : m_Items) item.at += shift;
    // Join must still line up with the same tween after the shift.
    m_LastTweenStart += shift;
    SetDuration(duration() + shift);
}

bool SequenceNode::Animates(const void* target) const {
    if (TweenNode::Animates(target)) return true;
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [target](const Item& item) { return item.tween && item.tween->Animates(target); });
}

void SequenceNode::Render(float position, int loop, bool nestedCallbacks) {
    if (loop != m_Loop && loopType() != LoopType::Yoyo) {
        // A new loop restarts the timeline: everything goes back to its start quietly first.
        if (loop > m_Loop) {
            Sweep(m_Position, 0.0f, false);
            // Just before 0, so the next sweep also passes callbacks placed at 0. The backward
            // case uses a point past the end for the same reason.
            m_Position = -1.0f;
        } else {
            Sweep(m_Position, duration(), false);
            m_Position = duration() + 1.0f;
        }
        if (Halted()) return;
    }
    m_Loop = loop;
    Sweep(m_Position, position, nestedCallbacks);
    m_Position = position;
}

void SequenceNode::RenderRewound() {
    Sweep(m_Position, 0.0f, false);
    m_Position = -1.0f;
    m_Loop = 0;
}

void SequenceNode::Sweep(float from, float to, bool callbacks) {
    const bool forwards = to >= from;
    const size_t count = m_Items.size();
    for (size_t k = 0; k < count; ++k) {
        Item& item = m_Items[forwards ? k : count - 1 - k];
        if (item.tween) {
            ShowItem(item, to, forwards, callbacks);
        } else {
            // The time just left is excluded and the one reached is included, so a callback at 2
            // fires going from 1 to 2 but not again from 2 to 3.
            const bool passed =
                forwards ? (from < item.at && item.at <= to) : (to <= item.at && item.at < from);
            if (passed && callbacks) RunCallback(item.callback);
        }
        if (Halted()) return;
    }
}

void SequenceNode::ShowItem(Item& item, float to, bool forwards, bool callbacks) {
    TweenNode& tween = *item.tween;
    if (item.lost || (!tween.started() && to < item.at)) return;
    const float full = tween.FullDuration();
    float local = std::clamp(to - item.at, 0.0f, full);
    if (full - local <= kEndTolerance) local = full;
    // applied matters for the first show: a local time of 0 equals the initial shown value but
    // must still reach the tween.
    if (item.applied && local == item.shown) return;
    if (!tween.LinksAlive()) {
        item.lost = true;
        return;
    }
    const bool reachesEnd = forwards && local >= full;
    item.applied = true;
    item.shown = local;
    tween.Goto(local, callbacks, callbacks);
    // Callbacks run by Goto may have halted the sequence, so that is checked again before
    // completing.
    if (reachesEnd && callbacks && !Halted()) tween.Fire(Slot::Complete);
}

}  // namespace engine
