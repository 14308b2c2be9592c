#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
using Getter = float (ILayoutElement::*)() const;

// The value of the highest-priority element that sets it (>= 0); among equals the largest.
float Read(const RectTransform& rect, Getter getter, float fallback) {
    float result = fallback;
    int bestPriority = -1000000;
    for (Component* c : rect.gameObject()->Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->isActiveAndEnabled()) continue;
        const int priority = e->layoutPriority();
        if (priority < 0) continue;
        const float value = (e->*getter)();
        if (value < 0.0f) continue;
        if (priority > bestPriority) {
            result = value;
            bestPriority = priority;
        } else if (priority == bestPriority && value > result) {
            result = value;
        }
    }
    return result;
}
}  // namespace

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
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c);
        if (ignorer && c->isActiveAndEnabled() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
