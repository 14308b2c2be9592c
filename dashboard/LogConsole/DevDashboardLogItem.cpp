/*
 * Fills one recycled console row from a log and passes taps on to the console. SetUp runs again
 * whenever the list reuses the row, so the row keeps only a borrowed pointer to the log it shows
 * now.
 */
#include "dashboard/LogConsole/DevDashboardLogItem.h"

#include "dashboard/LogConsole/DevDashboardLogView.h"
#include "dashboard/Manager/DashboardInstance.h"
#include "engine/core/GameObject.h"

namespace dashboard {

engine::Color DevDashboardLogItem::SeverityColor(LogEntryType type) {
    switch (type) {
        case LogEntryType::Log: return engine::Color(engine::Color32(240, 240, 240, 255));
        case LogEntryType::Warning: return engine::Color(engine::Color32(255, 193, 7, 255));
        case LogEntryType::Error:
        case LogEntryType::Assert:
        case LogEntryType::Exception: break;
    }
    return engine::Color(engine::Color32(237, 0, 0, 255));
}

void DevDashboardLogItem::SetUp(const Log* log, bool isSelected) {
    m_CurrentLog = log;
    // The pointer is cleared first, so a row without a log ignores taps, though its old visuals
    // stay.
    if (!log) return;
    if (engine::Text* text = contentText.Get()) text->SetText(*log->condition);
    if (engine::GameObject* marker = select.Get()) marker->SetActive(isSelected);
    if (engine::Image* image = typeImage.Get()) image->SetColor(SeverityColor(log->logType));
}

void DevDashboardLogItem::OnClick() {
    if (DevDashboardLogView* view = DashboardInstance::LogView(); view && m_CurrentLog) view->SelectLog(m_CurrentLog);
}

}  // namespace dashboard
