#pragma once

#include "dashboard/LogConsole/Log.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace dashboard {

// One visible row of the console: the severity colour, the message, and a marker on the selected row.
class DevDashboardLogItem : public engine::Component {
public:
    engine::Ref<engine::Image> typeImage;
    engine::Ref<engine::GameObject> select;  // shown on the selected row
    engine::Ref<engine::Text> contentText;

    void SetUp(const Log* log, bool isSelected);
    // A tap shows this row's log in the detail panel.
    void OnClick();
    const Log* currentLog() const { return m_CurrentLog; }

    static engine::Color SeverityColor(LogEntryType type);

private:
    const Log* m_CurrentLog = nullptr;
};

}  // namespace dashboard
