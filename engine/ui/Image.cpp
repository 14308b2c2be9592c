/*
 * Holds what an image shows and how it is filled, and derives its layout size from the active
 * sprite. Setters ignore an unchanged value, so they cause no needless rebuild. A new sprite marks
 * everything dirty, since the preferred size may change with it, while fill and type changes dirty
 * only the vertices.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

void Image::SetSprite(Sprite* sprite) {
    if (m_Sprite.Get() == sprite) return;
    m_Sprite = sprite;
    SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* sprite) {
    if (m_OverrideSprite.Get() == sprite) return;
    m_OverrideSprite = sprite;
    SetAllDirty();
}

Sprite* Image::activeSprite() const {
    Sprite* s = m_OverrideSprite.Get();
    return s ? s : m_Sprite.Get();
}

void Image::SetType(Type type) {
    if (type == m_Type) return;
    m_Type = type;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount == m_FillAmount) return;
    m_FillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == m_FillMethod) return;
    m_FillMethod = method;
    // An origin chosen for the old method is dropped, so set the method before the origin.
    m_FillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == m_FillOrigin) return;
    m_FillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    if (clockwise == m_FillClockwise) return;
    m_FillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (value == m_PreserveAspect) return;
    m_PreserveAspect = value;
    SetVerticesDirty();
}

// Sprite pixels per canvas unit: a sprite at 200 against a reference of 100 gives 2, so 64 pixels
// become 32 units. Without a canvas the reference is 100.
float Image::PixelsPerUnit() const {
    const Sprite* s = activeSprite();
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return s ? s->pixelsPerUnit() / reference : 1.0f;
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const Vector2 size = s->rect().size() / PixelsPerUnit();
    // Bringing the anchors together makes the size delta the full size, not an amount added to a
    // stretched rect.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
    SetAllDirty();
}

float Image::preferredWidth() const {
    const Sprite* s = activeSprite();
    return s ? s->rect().width / PixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    const Sprite* s = activeSprite();
    return s ? s->rect().height / PixelsPerUnit() : 0.0f;
}

}  // namespace engine
