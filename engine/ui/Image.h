#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// Draws a sprite (or the override sprite when one is set), simple, sliced, tiled or filled.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite* sprite() const { return m_Sprite.Get(); }
    void SetSprite(Sprite* sprite);
    Sprite* overrideSprite() const { return m_OverrideSprite.Get(); }
    void SetOverrideSprite(Sprite* sprite);
    // What is drawn: the override sprite when set, else the sprite.
    Sprite* activeSprite() const;

    Type type() const { return m_Type; }
    void SetType(Type type);
    // Clamped to [0, 1].
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value);

    // Sizes the rect to the sprite's pixel size at the canvas's reference pixels per unit.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    float minWidth() const override { return -1.0f; }
    float minHeight() const override { return -1.0f; }

private:
    float PixelsPerUnit() const;

    Ref<Sprite> m_Sprite;                             // the assigned sprite
    Ref<Sprite> m_OverrideSprite;                     // drawn instead when set
    Type m_Type = Type::Simple;                       // how the sprite fills the rect
    float m_FillAmount = 1.0f;                        // shown part of a filled image
    FillMethod m_FillMethod = FillMethod::Radial360;  // how a filled image grows
    int m_FillOrigin = 0;                             // edge or corner the fill starts from
    bool m_FillClockwise = true;                      // radial fill direction
    bool m_PreserveAspect = false;                    // keep the sprite's aspect inside the rect
};

}  // namespace engine
