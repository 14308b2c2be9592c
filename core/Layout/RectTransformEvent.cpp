/*
 * Turns an index into a reparenting: the index is checked against the container list first, then
 * the target, if it resolves, moves under that entry.
 */
#include "core/Layout/RectTransformEvent.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"

namespace core {

void RectTransformEvent::OnChange(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_Container.size())) {
        engine::Debug::LogError("RectTransformEvent: no container at index " + std::to_string(index), this);
        return;
    }
    if (engine::RectTransform* target = m_Target.Get()) target->SetParent(m_Container[index].Get(), false);
}

}  // namespace core
