/*
 * Accepts a pointer anywhere in the object's full rect, whatever the graphic's shape; without a
 * RectTransform every point passes.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace engine
