#pragma once

#include <string_view>

#include "engine/log/Debug.h"

namespace platform {

// The system's short toast message.
class IToast {
public:
    virtual ~IToast() = default;
    // Whether there is a window to show toasts over.
    virtual bool HasCurrentActivity() const = 0;
    virtual void Show(std::string_view text) = 0;
};

// Writes toasts to the log.
class LocalToast final : public IToast {
public:
    bool HasCurrentActivity() const override { return true; }
    void Show(std::string_view text) override {
        engine::Debug::Log(std::string("Toast: ") + std::string(text));
    }
};

}  // namespace platform
