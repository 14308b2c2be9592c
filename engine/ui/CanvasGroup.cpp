/*
 * Combines the canvas groups on and above an object, and tells components below a group when it
 * changes. The setters store a new value and call Notify, which walks down the tree, while
 * AllowsInteraction and GroupAlpha climb up through ForEachGroup. Neither query caches its result,
 * so both read the groups as they are at the time of the call.
 */
#include "engine/ui/CanvasGroup.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
void NotifyTree(Transform* t) {
    t->gameObject()->ForEachComponent([](Component& c) {
        if (c.isActiveAndEnabled()) c.OnCanvasGroupChanged();
    });
    for (Transform* child : t->children()) NotifyTree(child);
}

// Visits the live groups on and above the object, nearest first, until one ignores its parents or
// the visitor answers false.
void ForEachGroup(const GameObject* object, const std::function<bool(const CanvasGroup&)>& visit) {
    // A null object visits no groups, so the queries answer true and 1.
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        const bool halted = t->gameObject()->AnyComponent([&](Component& c) {
            const CanvasGroup* g = detail::ComponentCast<CanvasGroup>(&c);
            if (!g || !g->isActiveAndEnabled()) return false;
            if (!visit(*g)) return true;
            // Recorded rather than returned, so the other groups on this object are still visited
            // and only those above are left out.
            stop = stop || g->ignoreParentGroups();
            return false;
        });
        if (halted || stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 notifies nobody.
    alpha = Mathf::Clamp01(alpha);
    if (alpha == m_Alpha) return;
    m_Alpha = alpha;
    Notify();
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == m_Interactable) return;
    m_Interactable = value;
    Notify();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == m_BlocksRaycasts) return;
    m_BlocksRaycasts = value;
    Notify();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value == m_IgnoreParentGroups) return;
    m_IgnoreParentGroups = value;
    Notify();
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const {
    return m_BlocksRaycasts;
}

void CanvasGroup::Notify() {
    if (gameObject() && gameObject()->activeInHierarchy()) NotifyTree(transform());
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Answering false ends the climb at the first group that blocks, so a group higher up
        // cannot set allowed back to true.
        allowed = g.interactable();
        return allowed;
    });
    return allowed;
}

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. A group that ignores its parents
        // still counts its own alpha.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
