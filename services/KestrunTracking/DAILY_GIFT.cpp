/*
 * Logs the opening, claim and skip of the daily gift, each tagged with the caller's FROM value.
 * From builds the part common to the three events, and REWARD alone adds to it before logging.
 */
#include "services/KestrunTracking/DAILY_GIFT.h"

#include "services/PerformanceTracker/ParameterText.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_DAILY_GIFT;

// Returns a new record by value, so nothing from an earlier claim carries over.
Record From(Record::ACTION_NAME name, DAILY_GIFT::FROM from) {
    Record record;
    record.action_name = name;
    record.from = from;
    return record;
}

}  // namespace

void DAILY_GIFT::_OPEN(FROM from) {
    TrackerManager::LogEvent(From(Record::ACTION_NAME::_start, from));
}

void DAILY_GIFT::REWARD(int32_t rewardIndex, bool watchAds, FROM from) {
    Record record = From(Record::ACTION_NAME::_claim, from);
    record.type_claim = watchAds ? Record::TYPE_CLAIM::_ads : Record::TYPE_CLAIM::_normal;
    record.reward_index = ParameterText::Integer(rewardIndex);
    TrackerManager::LogEvent(record);
}

void DAILY_GIFT::_SKIP(FROM from) {
    TrackerManager::LogEvent(From(Record::ACTION_NAME::_skip_next_day, from));
}

}  // namespace Kestrun::Tracking
