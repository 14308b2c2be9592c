#pragma once

namespace dashboard {

class DashboardManager;
class DevDashboardView;
class DevDashboardLogView;

// Where the loaded dashboard's parts are found; all empty until the dashboard has been loaded.
class DashboardInstance {
public:
    static constexpr const char* kTemplateKey = "DevDashboard";

    // Loads the dashboard's template once, blocking, and starts its panel and console. A failed load
    // releases its handle and leaves no dashboard.
    static void Initialization();
    static bool IsExist();
    static DashboardManager* Manager();
    static DevDashboardView* View();
    static DevDashboardLogView* LogView();
};

}  // namespace dashboard
