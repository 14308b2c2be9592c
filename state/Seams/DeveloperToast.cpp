/*
 * Looks the toast up on each call, so a message follows whatever is installed at that moment, else
 * the log.
 */
#include "state/Seams/DeveloperToast.h"

#include <string>

#include "engine/log/Debug.h"
#include "state/Seams/SimpleNotificationHook.h"

namespace state {

void DeveloperToast::Show(std::string_view text) {
    if (ISimpleNotification* toast = SimpleNotificationHook::Get()) {
        toast->Show(text, kOffset);
        return;
    }
    engine::Debug::Log("Toast: " + std::string(text));
}

}  // namespace state
