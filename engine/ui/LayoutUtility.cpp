/*
 * Resolves the sizes an object asks for from its live layout elements, each size on its own: a
 * negative value is passed over, the highest priority wins and a tie goes to the largest. GetSizes
 * does this for three sizes in one walk, while the single getters walk once per size read. A size
 * that no element sets is 0, and preferred never falls below min.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Keeps the value of the highest-priority element that sets it; among equals the largest.
struct Pick {
    float value = 0.0f;
    // Lower than any priority offered here, since both callers drop negative ones, so the first
    // valid offer always wins.
    int priority = -1000000;
    // Offers of 50 at priority 0, then 30 and 40 at priority 1, leave 40; a later -1 at priority 2
    // changes nothing.
    void Offer(float v, int p) {
        if (v < 0.0f) return;
        if (p > priority) {
            value = v;
            priority = p;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
};

using Getter = float (ILayoutElement::*)() const;

// The value of the highest-priority element that sets it (>= 0); among equals the largest.
float Read(const RectTransform& rect, Getter getter, float fallback) {
    Pick pick;
    pick.value = fallback;
    for (Component* c : rect.gameObject()->Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->isActiveAndEnabled()) continue;
        if (e->layoutPriority() >= 0) pick.Offer((e->*getter)(), e->layoutPriority());
    }
    return pick.value;
}
}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Pick min;
    Pick preferred;
    Pick flexible;
    for (Component* c : rect.gameObject()->Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->isActiveAndEnabled()) continue;
        const int priority = e->layoutPriority();
        if (priority < 0) continue;
        min.Offer(axis == 0 ? e->minWidth() : e->minHeight(), priority);
        preferred.Offer(axis == 0 ? e->preferredWidth() : e->preferredHeight(), priority);
        flexible.Offer(axis == 0 ? e->flexibleWidth() : e->flexibleHeight(), priority);
    }
    // Min and preferred can come from different elements: a min of 80 and a preferred of 50 give
    // 80 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Read(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        Read(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.0f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Read(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

bool LayoutUtility::IsIgnored(const RectTransform& rect) {
    if (!rect.gameObject()->activeInHierarchy()) return true;
    for (Component* c : rect.gameObject()->Components()) {
        // A disabled ignorer doesn't count, and a single live one is enough.
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c);
        if (ignorer && c->isActiveAndEnabled() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
