#pragma once

#include <vector>
#include "core/UISelectable/BaseUISelectableAnimation.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace core {

// The game's pressable control: an interactable switch, pointer-down and pointer-inside tracking, the
// canvas groups above it and a target graphic. Every visual change goes to its state animation.
class UISelectable : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    UISelectable();

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    // The target graphic when it is an image, else null.
    engine::Image* image() const;
    void SetImage(engine::Image* image);
    engine::Graphic* targetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(engine::Graphic* graphic) { m_TargetGraphic = graphic; }
    // The new animation hears of the state at the next transition.
    void SetAnimation(BaseUISelectableAnimation* animation);
    BaseUISelectableAnimation* animation() const { return m_Animation.Get(); }

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return m_IsPointerInside; }
    bool isPointerDown() const { return m_IsPointerDown; }

    virtual bool IsInteractable() const;
    bool IsHighlighted() const;
    bool IsPressed() const;
    void EvaluateAndTransitionToSelectionState();

    // Called when an animation clip changed the control's properties.
    virtual void OnAnimationApplied();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    virtual void InstantClearState();
    virtual void DoStateTransition(SelectionState state, bool instant);

    void Awake() final { OnObjectCreated(); }
    void OnEnable() final { OnObjectEnabled(); }
    void OnDisable() final { OnObjectDisabled(); }
    void OnTransformParentChanged() final { OnParentChanged(); }
    void OnCanvasGroupChanged() final { OnCanvasGroupsChanged(); }

protected:
    virtual void OnObjectCreated();
    virtual void OnObjectEnabled();
    virtual void OnObjectDisabled();
    virtual void OnParentChanged();
    virtual void OnCanvasGroupsChanged();

private:
    // Shows the state the flags give (after interactable or the groups changed).
    void OnSetProperty();

    bool m_EnableCalled = false;                           // enabled and not disabled since
    bool m_Interactable = true;                            // accepts input
    engine::Ref<engine::Graphic> m_TargetGraphic;          // the control's graphic
    engine::Ref<BaseUISelectableAnimation> m_Animation;    // receives every state change
    bool m_GroupsAllowInteraction = true;                  // the canvas groups above allow interaction
    bool m_IsPointerInside = false;                        // the pointer is over the control
    bool m_IsPointerDown = false;                          // the left button or a touch is down on it
    std::vector<engine::CanvasGroup*> m_CanvasGroupCache;  // scratch list of the group walk
};

}  // namespace core
