/*
 * Fills a fresh battle-pass record for each popup or milestone step and passes it straight to
 * TrackerManager::LogEvent, keeping no state between calls. Opening and closing differ only in the
 * action type.
 */
#include "services/KestrunTracking/BATTLE_PASS.h"

#include "services/PerformanceTracker/Generate/Feature_BATTLE_PASS.h"
#include "services/PerformanceTracker/ParameterText.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_BATTLE_PASS;

// Leaves action_name unset, so action_type alone tells opening from closing.
void SendPopup(Record::ACTION_TYPE type) {
    Record record;
    record.action_type = type;
    TrackerManager::LogEvent(record);
}

// Sets no action type, so skipping to milestone 5 and then unlocking it sends two records with the
// same content.
void SendMilestone(int32_t milestone) {
    Record record;
    record.milestone = ParameterText::Integer(milestone);
    TrackerManager::LogEvent(record);
}

}  // namespace

void BATTLE_PASS::OPEN_POPUP() {
    SendPopup(Record::ACTION_TYPE::_start);
}

void BATTLE_PASS::CLAIM_REWARD(int32_t rewardIndex, int32_t milestone, bool isVip) {
    Record record;
    record.action_type = Record::ACTION_TYPE::_action;
    record.action_name = Record::ACTION_NAME::_claim_reward;
    record.milestone = ParameterText::Integer(milestone);
    record.type_claim = isVip ? Record::TYPE_CLAIM::_vip : Record::TYPE_CLAIM::_normal;
    record.reward_index = ParameterText::Integer(rewardIndex);
    TrackerManager::LogEvent(record);
}

void BATTLE_PASS::CLOSE_POPUP() {
    SendPopup(Record::ACTION_TYPE::_end);
}

void BATTLE_PASS::UNLOCK_MILESTONE(int32_t milestone) {
    SendMilestone(milestone);
}

void BATTLE_PASS::SKIP_MILESTONE(int32_t milestone) {
    SendMilestone(milestone);
}

}  // namespace Kestrun::Tracking
