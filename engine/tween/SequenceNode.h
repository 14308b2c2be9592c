#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

// A timeline of nested tweens and callbacks placed at times; its length is the latest end of anything in
// it. Nested tweens start (and read their start values) only when the timeline reaches them.
class SequenceNode final : public TweenNode {
public:
    SequenceNode();

    // Places a tween that has not started and is not nested yet at a time (plus its own delay);
    // false for a tween that cannot be nested.
    bool Insert(float at, const std::shared_ptr<TweenNode>& tween);
    bool Append(const std::shared_ptr<TweenNode>& tween) { return Insert(duration(), tween); }
    // At the start time of the tween placed last.
    bool Join(const std::shared_ptr<TweenNode>& tween) { return Insert(m_LastTweenStart, tween); }
    void InsertCallback(float at, std::function<void()> callback);
    void AppendCallback(std::function<void()> callback) { InsertCallback(duration(), std::move(callback)); }
    void AppendInterval(float seconds);
    // Moves everything later by seconds.
    void PrependInterval(float seconds);

    bool Animates(const void* target) const override;

protected:
    void Render(float position, int loop, bool nestedCallbacks) override;
    void RenderRewound() override;

private:
    // A nested tween or a callback at a time of the timeline.
    struct Item {
        float at = 0.0f;                   // start time in the timeline
        std::shared_ptr<TweenNode> tween;  // the nested tween, or null for a callback
        std::function<void()> callback;    // the callback, for a callback item
        float shown = 0.0f;                // the tween's local time last shown
        bool applied = false;              // the tween was shown at least once
        bool lost = false;                 // the tween's target is gone: never touched again
    };

    // Moves the timeline from one position to another inside one loop, showing every nested tween whose
    // local time changed (in timeline order going forwards, in reverse going backwards) and firing the
    // callbacks passed on the way.
    void Sweep(float from, float to, bool callbacks);
    void ShowItem(Item& item, float to, bool forwards, bool callbacks);
    bool Contains(const TweenNode* node) const;
    void Extend(float end);

    std::vector<Item> m_Items;      // in insertion order
    float m_LastTweenStart = 0.0f;  // where Join places the next tween
    float m_Position = -1.0f;       // timeline position last shown; -1 before the start
    int m_Loop = 0;                 // loop last shown
};

}  // namespace engine
