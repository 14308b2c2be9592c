/*
 * Handle side of a sequence: each call locks the SequenceNode, passes the work on to it and
 * returns the handle for chaining. A call whose node cannot be locked changes nothing. Nested
 * tweens go through Nest, which also takes an accepted one off the manager, while callbacks and
 * intervals go straight to the node.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence(const std::shared_ptr<SequenceNode>& node) : Tween(node) {}

// The cast is unchecked and relies on the handle having been built from a SequenceNode.
std::shared_ptr<SequenceNode> Sequence::LockSequence() const {
    return std::static_pointer_cast<SequenceNode>(Lock());
}

template <class Place>
Sequence& Sequence::Nest(const Tween& tween, Place place) {
    const auto sequence = LockSequence();
    const auto nested = tween.Lock();
    // Only an accepted tween is forgotten, so a refused one stays with the manager. The node
    // refuses null, so nested can be dereferenced here.
    if (sequence && place(*sequence, nested)) TweenManager::Instance().Forget(*nested);
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Nest(tween, [](SequenceNode& s, const std::shared_ptr<TweenNode>& t) { return s.Append(t); });
}

Sequence& Sequence::Join(const Tween& tween) {
    return Nest(tween, [](SequenceNode& s, const std::shared_ptr<TweenNode>& t) { return s.Join(t); });
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    return Nest(tween,
                [at](SequenceNode& s, const std::shared_ptr<TweenNode>& t) { return s.Insert(at, t); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const auto sequence = LockSequence()) sequence->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (const auto sequence = LockSequence()) sequence->InsertCallback(at, std::move(callback));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto sequence = LockSequence()) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (const auto sequence = LockSequence()) sequence->PrependInterval(seconds);
    return *this;
}

}  // namespace engine
