/*
 * Passes the message to the platform's toast, or drops it when there is no current activity.
 */
#include "core/Extensions/ToastMessage.h"

#include "platform/Services.h"
#include "platform/toast/IToast.h"

namespace core {

void ToastMessage::Show(std::string_view message) {
    platform::IToast& toast = platform::Services::Toast();
    if (toast.HasCurrentActivity()) toast.Show(message);
}

}  // namespace core
