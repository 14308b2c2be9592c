/*
 * Switches the layout group on, waits some frames in a coroutine and switches it off; UpdateView
 * repeats this after content changes.
 */
#include "core/Layout/PerformanceLayoutHook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace core {

void PerformanceLayoutHook::Awake() {
    m_LayoutGroup = gameObject()->GetComponent<engine::LayoutGroup>();
    UpdateView();
}

void PerformanceLayoutHook::UpdateView() {
    if (engine::LayoutGroup* group = m_LayoutGroup.Get()) group->SetEnabled(true);
    // Stops an earlier wait, which would otherwise switch the group off too soon.
    StopAllCoroutines();
    StartCoroutine(IEDisableLayout());
}

engine::Routine PerformanceLayoutHook::IEDisableLayout() {
    if (m_FrameDelay > 0) co_await engine::WaitForFrames(m_FrameDelay);
    if (engine::LayoutGroup* group = m_LayoutGroup.Get()) group->SetEnabled(false);
}

}  // namespace core
