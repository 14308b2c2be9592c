/*
 * Passes text to the installed toast when there is one and writes it to the log otherwise.
 */
#include "state/Seams/SimpleNotificationHook.h"

#include <string>

#include "engine/log/Debug.h"

namespace state {

void SimpleNotificationHook::Show(std::string_view text) {
    if (ISimpleNotification* toast = Get()) {
        toast->Show(text, kOffset);
        return;
    }
    engine::Debug::Log("Toast: " + std::string(text));
}

}  // namespace state
