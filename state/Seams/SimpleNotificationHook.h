#pragma once

#include <string_view>

namespace state {

// The shared toast as game state needs it; the menus install it when the toast exists.
class ISimpleNotification {
public:
    virtual ~ISimpleNotification() = default;
    // Shows the text at the toast's default point, risen `offset` canvas units above it.
    virtual void Show(std::string_view message, float offset) = 0;
};

// Game state's toasts: developer messages at the default point with an offset of 160. Until a toast is
// installed they go to the log.
class SimpleNotificationHook {
public:
    static constexpr float kOffset = 160.0f;

    static void Show(std::string_view text);

    static void Install(ISimpleNotification* toast) { s_Toast = toast; }
    static void Uninstall(const ISimpleNotification* toast) {
        if (s_Toast == toast) s_Toast = nullptr;
    }
    static ISimpleNotification* Get() { return s_Toast; }

private:
    static inline ISimpleNotification* s_Toast = nullptr;  // the installed toast, or none
};

}  // namespace state
