#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

// Owns every top-level tween and advances them once per frame, after Update and routines.
// Main thread only. Tweens added while tweens update start advancing from the next frame.
class TweenManager {
public:
    using Filter = std::function<bool(const TweenNode&)>;

    // The manager, hooked into the frame loop and the engine reset on first use.
    static TweenManager& Instance();

    void Add(std::shared_ptr<TweenNode> node);
    // Drops a tween that a sequence took in.
    void Forget(const TweenNode& node);
    // Kills a top-level tween (completing it first when asked and it has an end).
    void Kill(TweenNode& node, bool complete);
    // Sends a top-level tween to its end, runs its OnComplete and removes it; endless tweens are left alone.
    void Complete(TweenNode& node, bool withCallbacks);
    // Kill or Complete on every live top-level tween the filter picks; answers how many it picked.
    int KillWhere(const Filter& filter, bool complete);
    int CompleteWhere(const Filter& filter, bool withCallbacks);
    bool Any(const Filter& filter) const;
    // Live top-level tweens.
    int ActiveCount() const;

private:
    TweenManager() = default;
    void Update();
    void Clear();
    void Finish(TweenNode& node);
    void Compact();
    std::vector<std::shared_ptr<TweenNode>> Picked(const Filter& filter) const;

    std::vector<std::shared_ptr<TweenNode>> m_Active;  // top-level tweens in creation order
    std::vector<std::shared_ptr<TweenNode>> m_Added;   // created while tweens were updating
    bool m_Updating = false;                           // inside Update
};

}  // namespace engine
