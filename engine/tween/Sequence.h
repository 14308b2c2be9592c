#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceNode;

// Handle to a sequence: a timeline of tweens and callbacks that plays as one tween. Build it before it
// first updates; nested tweens must not have started. A nested tween's delay shifts its place, and a
// nested endless loop plays once. The timeline itself plays linearly (its ease is not used), and its
// Incremental loops restart it like Restart loops.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceNode>& node);

    // At the current end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the tween placed last.
    Sequence& Join(const Tween& tween);
    // At a time of the timeline.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    Sequence& AppendInterval(float seconds);
    // Moves everything placed so far later by seconds.
    Sequence& PrependInterval(float seconds);

private:
    std::shared_ptr<SequenceNode> LockSequence() const;
    // Takes tween in through place (one of the node's insert calls) and out of the top-level list.
    template <class Place>
    Sequence& Nest(const Tween& tween, Place place);
};

}  // namespace engine
