/*
 * Each setting writes one property of its rectangle and does nothing when the reference doesn't
 * resolve, so the remaining entries of a preset can still be applied.
 */
#include "core/Layout/UILayoutConfig.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace core {

void UILayoutConfig::AnchorPosition::SetUp() {
    if (engine::RectTransform* rect = transform.Get()) rect->SetAnchoredPosition(anchorPosition);
}

void UILayoutConfig::SizeDelta::SetUp() {
    if (engine::RectTransform* rect = transform.Get()) rect->SetSizeDelta(sizeDelta);
}

void UILayoutConfig::Active::SetUp() {
    if (engine::RectTransform* rect = transform.Get()) rect->gameObject()->SetActive(active);
}

}  // namespace core
