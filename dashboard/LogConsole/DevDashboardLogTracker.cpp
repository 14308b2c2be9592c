/*
 * Shows one selected log as rich text. SetUp stores the console and clears the panel; from then on
 * each SetCurrentLog rebuilds the whole text through Redraw, which asks the console for the sample
 * taken with that log. The log is borrowed from the console, which selects null when it clears its
 * list.
 */
#include "dashboard/LogConsole/DevDashboardLogTracker.h"

#include <fmt/format.h>

#include "dashboard/LogConsole/DevDashboardLogView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"

namespace dashboard {

namespace {

const char* ConditionColor(LogEntryType type) {
    switch (type) {
        case LogEntryType::Warning: return "#FFB200";
        case LogEntryType::Log: return "#FFFFFF";
        case LogEntryType::Error:
        case LogEntryType::Assert:
        case LogEntryType::Exception: break;
    }
    return "#FF0017";
}

}  // namespace

void DevDashboardLogTracker::SetUp(DevDashboardLogView* logView) {
    m_LogView = logView;
    SetCurrentLog(nullptr);
}

void DevDashboardLogTracker::SetCurrentLog(const Log* log) {
    m_CurrentLog = log;
    Redraw();
}

// Drops each "(at" and colours what follows up to the first ")". For example, "Run () (at A.cs:12)
// end" becomes "Run () <color=#3BFF51> A.cs:12</color>) end". Text is appended, so the caller
// clears the buffer first.
void DevDashboardLogTracker::RenderStackTrace(const std::string& stack, std::string& rendered) {
    static constexpr std::string_view kSeparator = "(at";
    size_t start = 0;
    bool first = true;
    while (true) {
        const size_t at = stack.find(kSeparator, start);
        // With no further separator the piece runs to the end of the stack, and the loop stops
        // after writing it.
        const std::string_view piece = std::string_view(stack).substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (first) {
            rendered += piece;
            first = false;
        } else {
            rendered += "<color=#3BFF51>";
            if (const size_t close = piece.find(')'); close != std::string_view::npos) {
                rendered += piece.substr(0, close);
                rendered += "</color>";
                // Starts at the bracket itself, so ")" and the text after it keep the default
                // colour.
                rendered += piece.substr(close);
            } else {
                rendered += piece;
            }
        }
        if (at == std::string::npos) break;
        start = at + kSeparator.size();
    }
}

void DevDashboardLogTracker::Redraw() {
    engine::Text* content = m_Content.Get();
    if (!content) return;
    if (!m_CurrentLog) {
        content->SetText("");
        return;
    }
    const DevDashboardLogView* view = m_LogView.Get();
    // An unset console and an unknown sample id end alike: the problem is logged and both figures
    // show as "_____", while message and stack are still drawn.
    std::optional<Sample> sample = view ? view->GetSample(m_CurrentLog->sampleId) : std::nullopt;
    if (!sample)
        engine::Debug::LogException(fmt::format("Dashboard: no memory sample {} for the selected log.", m_CurrentLog->sampleId), "");
    const std::string time = sample ? fmt::format("{:.3f}", sample->time) : "_____";
    const std::string memory = sample ? fmt::format("{:.3f}", sample->memory) : "_____";
    m_StackTrace.clear();
    RenderStackTrace(*m_CurrentLog->stacktrace, m_StackTrace);
    content->SetText(fmt::format("[Time: {}]  [Ram: {}]\n\n<color={}>{}</color>\n\n\n{}", time, memory,
                                 ConditionColor(m_CurrentLog->logType), *m_CurrentLog->condition, m_StackTrace));
    m_StackTrace.clear();
    auto* rect = content->gameObject()->GetComponent<engine::RectTransform>();
    engine::Transform* parent = content->transform()->parent();
    auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Measured after SetText, so the height follows the new text: a preferred height of 300 gives
    // 400.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, content->preferredHeight() + 100.0f);
    if (parentRect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, parentRect->rect().width - 20.0f);
}

}  // namespace dashboard
