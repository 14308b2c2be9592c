/*
 * Formats a shortcut as text; without a bound object the name is empty and the state reads
 * "False".
 */
#include "dashboard/Manager/DashboardInput.h"

#include <fmt/format.h>

namespace dashboard {

std::string DashboardInput::ToString() const {
    const engine::GameObject* object = bindObject.Get();
    return fmt::format("{}___{}___{}", object ? object->name() : std::string(), engine::KeyCodeName(keyCode),
                       object && object->activeInHierarchy() ? "True" : "False");
}

}  // namespace dashboard
