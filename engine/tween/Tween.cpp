/*
 * Forwards handle calls to the tween's node after locking the weak pointer, so a call on an empty
 * or expired handle falls through and still returns a chainable reference. Settings such as ease,
 * tags, links and callbacks need just the lock and work on nested tweens too. Delay, loops and
 * playback go through Controllable, which also turns away halted and nested nodes. Kill and
 * Complete are routed to TweenManager, since ending a tween also means dropping it from the
 * manager's lists, while pausing and rewinding act on the node directly.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {

bool Tween::IsActive() const {
    // A killed node can still be locked: the manager drops it after the running update, and
    // callers may hold it meanwhile. The Halted check covers that gap.
    const auto node = Lock();
    return node && !node->Halted();
}

bool Tween::IsPlaying() const {
    const auto node = Lock();
    if (!node || node->Halted()) return false;
    // The manager advances top-level nodes alone, so for a nested tween the outermost sequence's
    // flag decides.
    const TweenNode* top = node.get();
    while (top->parent()) top = top->parent();
    return top->playing();
}

float Tween::Duration(bool includeLoops) const {
    const auto node = Lock();
    if (!node) return 0.0f;
    // The delay is left out. Three loops of 2 seconds give 6 with loops and 2 without.
    return includeLoops ? node->FullDuration() : node->duration();
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto node = Controllable()) node->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return SetEase(ease, Easing::kDefaultOvershoot);
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    if (const auto node = Lock()) {
        EaseSettings settings;
        // An explicit Unset is stored as OutQuad, so this call never leaves the node's ease Unset.
        settings.ease = ease == Ease::Unset ? Ease::OutQuad : ease;
        settings.overshoot = overshoot;
        settings.period = period;
        node->SetEase(std::move(settings));
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (const auto node = Lock()) {
        EaseSettings settings;
        // The node gets its own copy, so the caller's curve may go out of scope after this call.
        settings.curve = std::make_shared<const AnimationCurve>(curve);
        node->SetEase(std::move(settings));
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (const auto node = Controllable()) node->SetLoops(loops, type);
    return *this;
}

Tween& Tween::SetId(int id) {
    if (const auto node = Lock()) node->SetIntId(id);
    return *this;
}

Tween& Tween::SetId(const Object* object) {
    if (const auto node = Lock()) node->SetObjectId(object);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    // The pointer serves as a key for comparison, and the life handle tells whether the object
    // still exists. Null clears both.
    if (const auto node = Lock()) node->SetTarget(target, target ? target->Life() : nullptr);
    return *this;
}

Tween& Tween::SetLink(const Object* object) {
    if (const auto node = Lock()) node->SetLink(object ? object->Life() : nullptr);
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (const auto node = Lock()) node->SetUnscaled(ignoreTimeScale);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (const auto node = Lock()) node->SetCallback(TweenNode::Slot::Start, std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (const auto node = Lock()) node->SetCallback(TweenNode::Slot::Update, std::move(callback));
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (const auto node = Lock()) node->SetCallback(TweenNode::Slot::StepComplete, std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto node = Lock()) node->SetCallback(TweenNode::Slot::Complete, std::move(callback));
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (const auto node = Lock()) node->SetCallback(TweenNode::Slot::Kill, std::move(callback));
    return *this;
}

std::shared_ptr<TweenNode> Tween::Controllable() const {
    auto node = Lock();
    // Tested before nesting, so a tween that has already ended is ignored silently instead of
    // logging the warning.
    if (!node || node->Halted()) return nullptr;
    if (node->nested()) {
        Debug::LogWarning("Tweens: a tween inside a sequence is controlled through its sequence");
        return nullptr;
    }
    return node;
}

void Tween::Kill(bool complete) {
    if (const auto node = Controllable()) TweenManager::Instance().Kill(*node, complete);
}

void Tween::Complete(bool withCallbacks) {
    if (const auto node = Controllable()) TweenManager::Instance().Complete(*node, withCallbacks);
}

void Tween::Pause() {
    if (const auto node = Controllable()) node->SetPlaying(false);
}

void Tween::Play() {
    if (const auto node = Controllable()) node->SetPlaying(true);
}

void Tween::Restart() {
    if (const auto node = Controllable()) {
        // The node's Rewind leaves the playing flag as it was, so the flag is set here; Rewind
        // below differs just in clearing it.
        node->Rewind();
        node->SetPlaying(true);
    }
}

void Tween::Rewind() {
    if (const auto node = Controllable()) {
        node->Rewind();
        node->SetPlaying(false);
    }
}

}  // namespace engine
