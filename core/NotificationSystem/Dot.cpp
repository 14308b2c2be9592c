/*
 * Links a dot's graphic to the pending entries: while enabled it is registered and receives
 * updates from the manager, which it filters by its own id.
 */
#include "core/NotificationSystem/Dot.h"

#include "core/NotificationSystem/DotNotificationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace core {

void Dot::OnEnable() {
    DotNotificationManager::Register(this);
    // Entries may have changed while the dot was unregistered, so the state is read afresh.
    SetUpGraphic(DotNotificationManager::CheckId(m_Id));
}

void Dot::OnDisable() {
    DotNotificationManager::Unregister(this);
}

void Dot::SetUpGraphic(const Data* data) {
    if (engine::Image* graphic = m_Graphic.Get()) graphic->gameObject()->SetActive(data != nullptr);
}

void Dot::UpdateGraphic(int32_t id, const Data* data) {
    if (id == m_Id) SetUpGraphic(data);
}

void Dot::Hide() {
    DotNotificationManager::Hide(m_Id);
}

}  // namespace core
