/*
 * Decides once per run whether the play counts as a new session, and reports that together with a
 * one-time retention event. Start either reports at once or registers for tracking readiness, then
 * launches the RecordSession coroutine; readiness and the count may come in either order.
 * isSessionRecorded covers a count made before readiness, OnSessionRecorded one made after it. The
 * object destroys itself at the end, so a callback still pending is first replaced by one that
 * does not refer to it.
 */
#include "state/Session/SessionCounter.h"

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/Services.h"
#include "platform/attribution/IAttributionClient.h"
#include "services/KestrunTracking/AdjustTracking.h"
#include "services/PerformanceTracker/TrackerManager.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace state {
namespace {

constexpr const char* kDay2RetentionToken = "t4mvqe";
constexpr int32_t kRetentionDay = 2;

}  // namespace

void SessionCounter::OnObjectCreated() {
    transform()->SetParent(nullptr);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void SessionCounter::OnObjectStarted() {
    using Kestrun::Tracking::TrackerManager;
    if (TrackerManager::IsReady()) {
        OnFirebaseReady();
    } else {
        // Set before registering: if the callback ran during registration, setting the flag
        // afterwards would undo its clearing.
        m_WaitsForReady = true;
        m_ReadyToken = TrackerManager::AddOnFirebaseReady([self = engine::Ref<SessionCounter>(this)] {
            if (SessionCounter* counter = self.Get()) counter->OnFirebaseReady();
        });
    }
    StartCoroutine(RecordSession());
}

void SessionCounter::OnFirebaseReady() {
    m_WaitsForReady = false;
    SendMilestones(m_GameInfoData.Get(), isSessionRecorded, &OnSessionRecorded);
}

void SessionCounter::SendMilestones(GameInfoDataSO* gameInfo, bool sessionRecorded,
                                    engine::Event<int32_t>* onSessionRecorded) {
    using Kestrun::Tracking::AdjustTracking;
    if (sessionRecorded) {
        if (gameInfo) AdjustTracking::TrackingSession(gameInfo->Session());
    } else if (onSessionRecorded) {
        onSessionRecorded->Add(&AdjustTracking::TrackingSession);
    }
    GameInfoData* record = gameInfo ? gameInfo->Data().get() : nullptr;
    // Matches day 2 exactly, so a player first seen here on day 3 sends nothing. The saved flag
    // stops a second send.
    if (record && record->DayActive() == kRetentionDay && !record->RRD1()) {
        record->SetRRD1(true);
        platform::Services::Attribution().TrackEvent(kDay2RetentionToken);
    }
}

engine::Routine SessionCounter::RecordSession() {
    isSessionRecorded = false;
    bool isNew = true;
    co_await engine::WaitUntil([this] { return m_GameInfoData.Get() && m_GameInfoData.Get()->Data(); });
    const GameInfoData& record = *m_GameInfoData.Get()->Data();
    const engine::DateTime lastActive = core::DateTimeUtilities::ToTimeOrMin(record.LastActiveTime());
    // With 1800, a gap of 1799 seconds continues the old session and 1800 starts a new one.
    if ((core::Clock::UtcNow() - lastActive).TotalSeconds() < duration) isNew = false;
    co_await engine::WaitForSecondsRealtime(static_cast<float>(minEngageDuration));
    if (isNew) {
        // Fetched again because the asset or its data may have gone during the wait.
        if (GameInfoDataSO* gameInfo = m_GameInfoData.Get(); gameInfo && gameInfo->Data()) {
            isSessionRecorded = true;
            gameInfo->Data()->SetSession(gameInfo->Data()->Session() + 1);
            OnSessionRecorded.Raise(gameInfo->Data()->Session());
        }
    }
    HandOverReadyCallback();
    engine::Object::Destroy(gameObject());
}

void SessionCounter::HandOverReadyCallback() {
    using Kestrun::Tracking::TrackerManager;
    if (!m_WaitsForReady) return;
    m_WaitsForReady = false;
    TrackerManager::RemoveOnFirebaseReady(m_ReadyToken);
    // Captures the outcome by value. No event is passed, since the count is settled by now and an
    // uncounted run has no session to send.
    TrackerManager::AddOnFirebaseReady([gameInfo = m_GameInfoData, recorded = isSessionRecorded] {
        SendMilestones(gameInfo.Get(), recorded, nullptr);
    });
}

}  // namespace state
