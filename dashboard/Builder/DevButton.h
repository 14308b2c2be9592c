#pragma once

#include <functional>
#include <string>

namespace dashboard {

// Registers a button of the group whose click runs the action; nothing without a dashboard.
void RegisterDevButton(const std::string& id, const std::string& group, std::function<void()> action);

}  // namespace dashboard
