#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Overrides the sizes an object reports to layout groups; -1 leaves a size to the other elements.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return m_Min[0]; }
    void SetMinWidth(float value) { Set(m_Min[0], value); }
    float minHeight() const override { return m_Min[1]; }
    void SetMinHeight(float value) { Set(m_Min[1], value); }
    float preferredWidth() const override { return m_Preferred[0]; }
    void SetPreferredWidth(float value) { Set(m_Preferred[0], value); }
    float preferredHeight() const override { return m_Preferred[1]; }
    void SetPreferredHeight(float value) { Set(m_Preferred[1], value); }
    float flexibleWidth() const override { return m_Flexible[0]; }
    void SetFlexibleWidth(float value) { Set(m_Flexible[0], value); }
    float flexibleHeight() const override { return m_Flexible[1]; }
    void SetFlexibleHeight(float value) { Set(m_Flexible[1], value); }
    int layoutPriority() const override { return m_Priority; }
    void SetLayoutPriority(int priority);

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool m_IgnoreLayout = false;            // out of the parent's layout
    float m_Min[2] = {-1.0f, -1.0f};        // per axis
    float m_Preferred[2] = {-1.0f, -1.0f};  // per axis
    float m_Flexible[2] = {-1.0f, -1.0f};   // per axis
    int m_Priority = 1;                     // above the built-in elements
};

}  // namespace engine
