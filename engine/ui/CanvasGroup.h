#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class GameObject;

// Alpha, interactivity and raycast blocking for a whole subtree. Every change tells the components
// of the subtree through OnCanvasGroupChanged.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    float alpha() const { return m_Alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    // Groups above this one have no say below it.
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // Whether the groups on and above an object let it be interacted with.
    static bool AllowsInteraction(const GameObject* object);
    // The product of the alphas of the groups on and above an object.
    static float GroupAlpha(const GameObject* object);

    void OnEnable() override { Notify(); }
    void OnDisable() override { Notify(); }

private:
    void Notify();

    float m_Alpha = 1.0f;               // opacity of the subtree
    bool m_Interactable = true;         // selectables below accept input
    bool m_BlocksRaycasts = true;       // graphics below can be hit
    bool m_IgnoreParentGroups = false;  // stops the walk up
};

}  // namespace engine
