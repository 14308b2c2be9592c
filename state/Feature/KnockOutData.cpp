/*
 * Runs the weekly event: a renewal check replaces an ended or incomplete week with a new end date,
 * a zero streak and fresh prizes. Around a race, StartRace remembers the streak and lowers it in
 * advance; WinGame and ResetLevel then work from the remembered value, so StartRace has to come
 * first. That value and the boss are not part of the saved record.
 */
#include "state/Feature/KnockOutData.h"

#include <limits>

#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"

namespace state {
namespace {

// A booster prize: Shield or Nitro, 1 to maxAmount of it.
EconomicContent DrawBooster(int32_t maxAmount) {
    const core::ItemType type =
        engine::Random::Range(0, 2) == 0 ? core::ItemType::Shield : core::ItemType::Nitro;
    // The upper bound of Range is exclusive, so the added 1 lets maxAmount itself be drawn.
    return {.type = type, .amount = engine::Random::Range(1, maxAmount + 1)};
}

}  // namespace

const platform::JsonRecord<KnockOutData>& KnockOutData::JsonMembers() {
    using R = KnockOutData;
    static const auto members = platform::JsonRecord<R>()
                                    .Field("id", &R::id)
                                    .Field("currentPoint", &R::currentPoint)
                                    .Field("currentRewardIndex", &R::currentRewardIndex)
                                    .Field("needShowTutorial", &R::needShowTutorial)
                                    .Field("economicContents", &R::economicContents);
    return members;
}

engine::DateTime KnockOutData::GetCurrent(const engine::DateTime& date, engine::DayOfWeek dayOfWeek) {
    // Adding 7 keeps the remainder from going negative: from a Friday to a Thursday the difference
    // is -1, which becomes 6 days. On a Thursday it is 0 and the next line makes it 7, so the new
    // week never ends on the day it starts.
    int days = (static_cast<int>(dayOfWeek) - static_cast<int>(date.dayOfWeek()) + 7) % 7;
    if (days == 0) days = 7;
    return date.AddDays(days);
}

void KnockOutData::ResetData() {
    id = core::DateTimeUtilities::ToLong(
        GetCurrent(engine::DateTime::UtcNow().Date(), engine::DayOfWeek::Thursday));
    currentPoint = 0;
    currentRewardIndex = 0;
    GenerateEconomicContent();
}

void KnockOutData::GenerateEconomicContent() {
    // GetRewardContent picks prizes by position, so the order of these pushes decides which chest
    // gets what. The cash is 150 to 375 for chest 0 and 450 to 750 for chest 2, in steps of 15.
    std::vector<EconomicContent> prizes;
    prizes.push_back({.type = core::ItemType::Cash, .amount = 15 * engine::Random::Range(10, 26)});
    prizes.push_back(DrawBooster(2));
    prizes.push_back({.type = core::ItemType::Cash, .amount = 15 * engine::Random::Range(30, 51)});
    prizes.push_back(DrawBooster(3));
    economicContents = std::move(prizes);
}

bool KnockOutData::ShowPopupRenew() {
    if (HasAllPrizes() && engine::DateTime::UtcNow() <= core::DateTimeUtilities::ToTimeOrMin(id))
        return false;
    ResetData();
    return true;
}

engine::TimeSpan KnockOutData::GetDurationTime() {
    ShowPopupRenew();
    return core::DateTimeUtilities::ToTimeOrMin(id) - engine::DateTime::UtcNow();
}

void KnockOutData::StartRace() {
    cacheLevel = currentPoint;
    cachePoint = 0;
    // Going from the highest milestone down, the first one not above the streak is the largest
    // reached: 7 falls to 5, while 1 matches none and falls to 0. A save made during the race
    // therefore already holds the result of a loss.
    for (auto milestone = POINT_TARGET.rbegin(); milestone != POINT_TARGET.rend(); ++milestone) {
        if (*milestone <= currentPoint) {
            cachePoint = *milestone;
            currentPoint = *milestone;
            return;
        }
    }
    currentPoint = 0;
}

void KnockOutData::WinGame() {
    // Counts from the remembered streak, not the lowered one: 7, lowered to 5 for the race,
    // becomes 8. At the int32 maximum it stays put, since adding 1 would overflow.
    currentPoint = cacheLevel < std::numeric_limits<int32_t>::max() ? cacheLevel + 1 : cacheLevel;
}

void KnockOutData::ResetLevel() {
    currentPoint = cacheLevel;
}

void KnockOutData::SetUpBotInfo(std::string name, std::string code) {
    botName = std::move(name);
    botFlag = std::move(code);
}

void KnockOutData::GetBotInfo(std::string& name, std::string& code) const {
    name = botName;
    code = botFlag;
}

void KnockOutData::GetCurrentProgress(int32_t& streak, int32_t& opened) const {
    streak = currentPoint;
    opened = currentRewardIndex;
}

void KnockOutData::Claim(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(POINT_TARGET.size())) {
        engine::Debug::LogError("KnockOutData: there is no chest " + std::to_string(index));
        return;
    }
    currentRewardIndex = index + 1;
}

std::vector<EconomicContent> KnockOutData::GetRewardContent(int32_t index) const {
    if (!HasAllPrizes()) {
        engine::Debug::LogError("KnockOutData: the week has no prizes");
        return {};
    }
    const std::vector<EconomicContent>& prizes = *economicContents;
    switch (index) {
        case 1:
            return {prizes[1]};
        case 2:
            return {prizes[2], prizes[3]};
        default:
            return {prizes[0]};
    }
}

}  // namespace state
