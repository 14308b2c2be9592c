/*
 * Keeps one entry per pair of driver and rect, merging property flags as they are added, and
 * answers queries by joining the flags of every driver of a rect.
 */
#include "engine/ui/DrivenRectTransformTracker.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rect,
                                     DrivenTransformProperties properties) {
    if (!rect) return;
    for (Entry& e : m_Entries) {
        if (e.rect.Get() == rect && e.driver == driver) {
            // Adding AnchoredPositionX (2) and then SizeDeltaX (4096) for one pair leaves a single
            // entry holding 4098.
            e.properties = e.properties | properties;
            return;
        }
    }
    m_Entries.push_back({driver, rect, properties});
}

DrivenTransformProperties DrivenRectTransformTracker::DrivenProperties(const RectTransform* rect) const {
    DrivenTransformProperties result = DrivenTransformProperties::None;
    for (const Entry& e : m_Entries)
        if (rect && e.rect.Get() == rect) result = result | e.properties;
    return result;
}

}  // namespace engine
