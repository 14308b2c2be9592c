/*
 * Turns a 0-to-1 slider into a two-state switch. A tap flips the state and tweens the handle
 * across, while a drag settles at once on the nearer end. Both paths end in Finish, which updates
 * the marks before raising OnChangeValue. m_ChangeByAnimation shuts out both kinds of input while
 * a tween runs.
 */
#include "menus/Settings/SettingSelectOption.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace menus {

void SettingSelectOption::Initialization(bool isOn) {
    m_IsActive = isOn;
    if (m_Slider) m_Slider->SetValueWithoutNotify(isOn ? 1.0f : 0.0f);
    UpdateMarks();
}

void SettingSelectOption::OnChangeByButton() {
    if (m_ChangeByAnimation) return;
    // The state flips before the handle moves, but the marks and listeners follow only when the
    // travel is over.
    m_IsActive = !m_IsActive;
    MoveTo(m_IsActive ? 1.0f : 0.0f);
}

void SettingSelectOption::OnEndDrag() {
    if (m_ChangeByAnimation || !m_Slider) return;
    // Exactly one half counts as on: 0.49 falls back to 0, 0.5 goes to 1. The event is raised even
    // if the drag ends in the state it began with.
    m_IsActive = m_Slider->value() >= 0.5f;
    m_Slider->SetValueWithoutNotify(m_IsActive ? 1.0f : 0.0f);
    Finish();
}

void SettingSelectOption::OnDestroy() {
    if (m_AnimationDuration != 0.0f && m_Slider) engine::Tweens::Kill(m_Slider.Get());
}

void SettingSelectOption::MoveTo(float value) {
    engine::Slider* slider = m_Slider.Get();
    if (!slider) return;
    if (m_AnimationDuration <= 0.0f) {
        slider->SetValueWithoutNotify(value);
        Finish();
        return;
    }
    m_ChangeByAnimation = true;
    const engine::Ref<engine::Slider> target(slider);
    const engine::Ref<SettingSelectOption> self(this);
    // The time shrinks with the distance left: at 0.2 seconds for a full travel, going from 0.25
    // to 1 takes 0.15 seconds.
    engine::Tweens::Float(slider->value(), value, m_AnimationDuration * std::fabs(slider->value() - value),
                          [target](float v) {
                              if (engine::Slider* s = target.Get()) s->SetValueWithoutNotify(v);
                          })
        .SetTarget(slider)
        .OnComplete([self] {
            if (SettingSelectOption* option = self.Get()) {
                option->m_ChangeByAnimation = false;
                option->Finish();
            }
        });
}

void SettingSelectOption::Finish() {
    UpdateMarks();
    OnChangeValue.Raise(m_IsActive);
}

void SettingSelectOption::UpdateMarks() {
    if (m_Slider) {
        if (engine::RectTransform* handle = m_Slider->handleRect(); handle && handle->childCount() > 1) {
            handle->GetChild(1)->gameObject()->SetActive(m_IsActive);
        }
    }
    if (m_BackgroundText[0]) m_BackgroundText[0]->SetActive(m_IsActive);
    if (m_BackgroundText[1]) m_BackgroundText[1]->SetActive(!m_IsActive);
}

}  // namespace menus
