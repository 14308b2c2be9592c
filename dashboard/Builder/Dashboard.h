#pragma once

#include <optional>

#include "dashboard/Builder/BuildContent.h"
#include "dashboard/Manager/DashboardInstance.h"

namespace dashboard {

// The builder through which any part of the game adds a developer entry. Without a loaded dashboard
// it answers none and callers skip their registration.
class Dashboard {
public:
    template <class T>
    static std::optional<BuildContent<T>> Element() {
        if (!IsExist()) return std::nullopt;
        return BuildContent<T>();
    }
    static bool IsExist() { return DashboardInstance::IsExist(); }
};

}  // namespace dashboard
