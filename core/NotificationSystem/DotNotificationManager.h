#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/NotificationSystem/Dot.h"
#include "core/NotificationSystem/DotNotificationType.h"

namespace core {

// The pending red dots by id, saved in the preference "DotNotification", and the dots on screen that
// follow them. Nothing saves by itself: changes reach the preference when Save runs. Main thread only.
class DotNotificationManager {
public:
    // Forgets every registered dot and reads the saved entries; an unreadable value is logged and
    // gives no entries.
    static void Initialization();
    static void Save();
    static void Register(Dot* dot);
    static void Unregister(Dot* dot);

    // The pending entry of the id, or none.
    static const Dot::Data* CheckId(int32_t id);
    static const Dot::Data* CheckId(DotNotificationType type) { return CheckId(static_cast<int32_t>(type)); }
    // Adds or updates the entry (the amount only when value is not 0; the flag is never switched off)
    // and shows the dots of the id.
    static void Show(int32_t id, int32_t value, bool isGreenButton);
    static void Show(DotNotificationType type, int32_t value, bool isGreenButton) {
        Show(static_cast<int32_t>(type), value, isGreenButton);
    }
    // Counts the entry up by one (the flag overwritten) and shows the dots of the id.
    static void ShowAddValue(int32_t id, bool isGreenButton);
    static void ShowAddValue(DotNotificationType type, bool isGreenButton) {
        ShowAddValue(static_cast<int32_t>(type), isGreenButton);
    }
    // Removes the entry and hides the dots of the id; nothing without an entry.
    static void Hide(int32_t id);
    static void Hide(DotNotificationType type) { Hide(static_cast<int32_t>(type)); }
    // Hides the dots of the id; the entry goes only when its amount is 0 or less.
    static void PartiallyHide(int32_t id);
    static void PartiallyHide(DotNotificationType type) { PartiallyHide(static_cast<int32_t>(type)); }

private:
    struct State {
        std::map<int32_t, Dot::Data> m_RedDotId;  // pending entries, saved
        std::vector<Dot*> m_RedDotPool;           // enabled dots, not saved
    };
    static State& GetState();
    static void UpdateDots(int32_t id, const Dot::Data* data);
};

}  // namespace core
