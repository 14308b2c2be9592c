/*
 * Keeps a notification schedule in memory and mirrors it to a JSON file. Initialize stores the
 * channel, which ScheduleOnce requires before it accepts anything. Each change to the channel or
 * the list is followed by Write, which builds the document anew from the members. The file is
 * output only: nothing here reads it back.
 */
#include "platform/notifications/LocalNotifications.h"

#include "engine/core/MainThread.h"
#include "engine/log/Debug.h"
#include "platform/files/TextFiles.h"
#include "platform/json/JsonText.h"

namespace platform {
namespace {

// Checks each field against its own range, both ends included: hour 23 passes and 24 does not.
bool IsValid(const LocalDateTime& t) {
    return t.year >= 1970 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour >= 0 &&
           t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path dataFolder)
    : m_File(std::move(dataFolder) / "notifications.json") {}

void LocalNotifications::Initialize(const NotificationChannel& channel) {
    // Setting the channel is what opens ScheduleOnce; calling again replaces the channel and keeps
    // the schedule.
    m_Channel = channel;
    Write();
}

void LocalNotifications::RequestPermission(std::function<void(NotificationPermission)> onDone) {
    // Posting instead of calling directly keeps the interface's promise that callbacks run on the
    // main thread, whichever thread asked.
    engine::MainThread::Post([onDone = std::move(onDone)] { onDone(NotificationPermission::Allowed); });
}

std::optional<int> LocalNotifications::ScheduleOnce(std::string_view title, std::string_view body,
                                                    const LocalDateTime& at) {
    if (!m_Channel) {
        engine::Debug::LogWarning("Notifications: schedule before Initialize ignored");
        return std::nullopt;
    }
    if (!IsValid(at)) {
        engine::Debug::LogWarning("Notifications: invalid time ignored");
        return std::nullopt;
    }
    m_Scheduled.push_back({m_NextId, std::string(title), std::string(body), at});
    Write();
    // Refused requests return earlier, so they use up no id and leave the file untouched.
    return m_NextId++;
}

void LocalNotifications::CancelAllScheduled() {
    m_Scheduled.clear();
    Write();
}

void LocalNotifications::Write() const {
    Json file = Json::object();
    // The channel is still null here if CancelAllScheduled runs before Initialize.
    file["channel"] =
        m_Channel
            ? Json{{"id", m_Channel->id}, {"name", m_Channel->name}, {"description", m_Channel->description}}
            : Json(nullptr);
    Json scheduled = Json::array();
    for (const Entry& entry : m_Scheduled) {
        scheduled.push_back(
            {{"id", entry.id}, {"title", entry.title}, {"body", entry.body}, {"at", ToIsoText(entry.at)}});
    }
    file["scheduled"] = std::move(scheduled);
    // A failed write is only logged: the schedule in memory stands, ScheduleOnce still returns its
    // id, and the next change writes the full list again.
    if (!TextFiles::WriteAtomically(m_File, JsonText::Write(file))) {
        engine::Debug::LogError("Notifications: cannot write " + m_File.string());
    }
}

}  // namespace platform
