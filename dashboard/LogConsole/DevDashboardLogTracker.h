#pragma once

#include <string>

#include "dashboard/LogConsole/Log.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace dashboard {

class DevDashboardLogView;

// The detail panel: the selected log's arrival time, heap, message and its stack with green locations.
class DevDashboardLogTracker : public engine::Component {
public:
    engine::Ref<engine::Text> m_Content;

    void SetUp(DevDashboardLogView* logView);
    const Log* currentLog() const { return m_CurrentLog; }
    // Selects a log (or none) and redraws.
    void SetCurrentLog(const Log* log);

    // Appends the stack split at "(at", each location after the first piece in green.
    static void RenderStackTrace(const std::string& stack, std::string& out);

private:
    void Redraw();

    const Log* m_CurrentLog = nullptr;
    engine::Ref<DevDashboardLogView> m_LogView;
    std::string m_StackTrace;  // reused text builder
};

}  // namespace dashboard
