/*
 * Collects layout roots as rects change and later rebuilds each in four walks: horizontal input,
 * horizontal placement, vertical input, vertical placement. Marks climb to the outermost root, are
 * queued once and are dropped while a rebuild runs, so setters called by layout code don't queue
 * another one. RebuildPending empties the queue and passes each root to
 * ForceRebuildLayoutImmediate.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct RebuildState {
    std::vector<Ref<RectTransform>> pending;  // roots marked for the next update
    bool rebuilding = false;                  // inside a rebuild; marks are ignored
};

RebuildState& State() {
    CanvasUpdateRegistry::EnsureHooked();
    return ResettableState<RebuildState>();
}

template <class I>
bool HasLive(const RectTransform& rect) {
    return rect.gameObject()->AnyComponent(
        [](Component& c) { return dynamic_cast<I*>(&c) && c.isActiveAndEnabled(); });
}

// Visits children before the rect's own elements, so that a group can sum sizes its children have
// already worked out. A rect without a live layout element ends the walk, and nothing below it is
// calculated.
template <class F>
void Calculate(RectTransform* rect, F action) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    for (Component* c : rect->gameObject()->Components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c); e && c->isActiveAndEnabled()) elements.push_back(e);
    if (elements.empty()) return;
    for (Transform* child : rect->children()) Calculate(dynamic_cast<RectTransform*>(child), action);
    for (ILayoutElement* e : elements) action(*e);
}

// Goes the other way: the rect's controllers run before its children's, as a child's layout
// depends on the size it was given. Self controllers come first, so that the rect has its own size
// before a group divides it.
template <class F>
void Control(RectTransform* rect, F action) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    for (Component* c : rect->gameObject()->Components())
        if (auto* s = dynamic_cast<ILayoutSelfController*>(c); s && c->isActiveAndEnabled())
            controllers.push_back(s);
    for (Component* c : rect->gameObject()->Components())
        if (auto* l = dynamic_cast<ILayoutController*>(c);
            l && !dynamic_cast<ILayoutSelfController*>(c) && c->isActiveAndEnabled())
            controllers.push_back(l);
    if (controllers.empty()) return;
    for (ILayoutController* l : controllers) action(*l);
    for (Transform* child : rect->children()) Control(dynamic_cast<RectTransform*>(child), action);
}

int Depth(const Transform* t) {
    int depth = 0;
    for (; t; t = t->parent()) ++depth;
    return depth;
}
}  // namespace

bool LayoutRebuilder::isRebuilding() {
    return State().rebuilding;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    RebuildState& s = State();
    if (!root || s.rebuilding) return;
    s.rebuilding = true;
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    // Vertical input waits for the widths set above, since a height may depend on the width, as
    // with wrapped text.
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
    s.rebuilding = false;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    RebuildState& s = State();
    if (!rect || s.rebuilding || !rect->gameObject() || !rect->gameObject()->activeInHierarchy()) return;
    RectTransform* root = rect;
    while (RectTransform* p = root->parentRect()) {
        if (!HasLive<ILayoutGroup>(*p)) break;
        root = p;
    }
    // Nothing was climbed and the rect has no live controller, so Control would return at once.
    if (root == rect && !HasLive<ILayoutController>(*rect)) return;
    for (const Ref<RectTransform>& r : s.pending)
        if (r.Get() == root) return;
    s.pending.emplace_back(root);
}

void LayoutRebuilder::RebuildPending() {
    RebuildState& s = State();
    if (s.pending.empty()) return;
    std::vector<Ref<RectTransform>> roots;
    roots.swap(s.pending);
    // Outer roots go first, so nested ones work from final sizes. A null reference counts as depth
    // 0 and is skipped below.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
                         return Depth(a.Get()) < Depth(b.Get());
                     });
    for (const Ref<RectTransform>& r : roots)
        if (RectTransform* rt = r.Get()) ForceRebuildLayoutImmediate(rt);
}

}  // namespace engine
