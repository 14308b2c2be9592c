#pragma once

namespace dashboard {

// How the dashboard is driven: by touch (the miniature button) or by keyboard shortcuts.
enum class DashboardType { Touch = 0, Keyboard = 1 };

// Input while a dashboard field focused through its shortcut waits for Return; shortcuts are off then.
enum class InputMode { Normal = 0, Input = 1 };

}  // namespace dashboard
