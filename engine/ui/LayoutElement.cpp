/*
 * Stores an object's size overrides and marks its rect for a layout rebuild on every set, even an
 * unchanged one; an object without a RectTransform marks nothing.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool value) {
    m_IgnoreLayout = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    m_Priority = priority;
    SetDirty();
}

void LayoutElement::Set(float& field, float value) {
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine
