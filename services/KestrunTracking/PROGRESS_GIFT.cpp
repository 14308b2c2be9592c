/*
 * Sends one record for each step of the gift popup: shown, claimed or left. The steps differ only
 * in action_name, and no step checks that another came before it.
 */
#include "services/KestrunTracking/PROGRESS_GIFT.h"

#include "services/PerformanceTracker/Generate/Feature_PROGRESS_GIFT.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_PROGRESS_GIFT;

void Send(Record::ACTION_NAME name) {
    Record record;
    record.action_name = name;
    TrackerManager::LogEvent(record);
}

}  // namespace

void PROGRESS_GIFT::OPEN_POPUP() {
    Send(Record::ACTION_NAME::_show);
}

void PROGRESS_GIFT::CLAIM_REWARD() {
    Send(Record::ACTION_NAME::_claim);
}

void PROGRESS_GIFT::CLOSE_POPUP() {
    Send(Record::ACTION_NAME::_exit);
}

}  // namespace Kestrun::Tracking
