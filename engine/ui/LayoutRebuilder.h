#pragma once

namespace engine {

class RectTransform;

// Runs layout: sizes are gathered bottom-up and set top-down, first horizontally, then vertically.
// Marked roots are rebuilt at the next canvas update.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Marks the topmost layout root above the rect (climbing through layout groups) for rebuild.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds every marked root, parents first.
    static void RebuildPending();
    static bool isRebuilding();
};

}  // namespace engine
