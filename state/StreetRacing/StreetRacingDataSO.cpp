/*
 * Runs street-racing progress around one stored stamp, the moment the next new level opens: while
 * it lies ahead races are replays, and once it has passed a new level may start. Initialization
 * must bind the record before the progress methods are used, as they read it without a test.
 */
#include "state/StreetRacing/StreetRacingDataSO.h"

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "dashboard/Elements/Dashboard_Input.h"
#include "platform/text/NumberParse.h"

namespace state {

using core::Clock;
using core::DateTimeUtilities;

void StreetRacingDataSO::Initialization(engine::Object* parent) {
    PlayerData* record = BindableRecord(parent);
    if (!record) return;
    data = record->StreetRacingData();
    if (!data) {
        // A player without street progress gets a default record, kept here and handed to the
        // player data.
        data = std::make_shared<StreetRacingData>();
        record->SetStreetRacingData(data);
    }
    IsInitialized = true;
}

bool StreetRacingDataSO::IsUnlock(int32_t playerLevel, int32_t levelUnlock) const {
    return playerLevel >= levelUnlock && GetTimeUnlock().TotalSeconds() <= 0.0;
}

engine::TimeSpan StreetRacingDataSO::GetTimeUnlock() const {
    return DateTimeUtilities::ToTimeOrMin(data->TimeUnlockNewLevel) - Clock::UtcNow();
}

bool StreetRacingDataSO::IsReplay() const {
    return GetTimeUnlock().TotalSeconds() > 0.0;
}

int32_t StreetRacingDataSO::CurrentLevel(bool isReplay) const {
    // StartRace has already raised Level, so a replay steps back: starting map 3 makes Level 4,
    // and a replay answers 3 again.
    return isReplay ? data->Level - 1 : data->Level;
}

void StreetRacingDataSO::StartRace() {
    data->Level += 1;
    // Counts from the start of the current UTC day, so a race begun at 23:50 UTC opens the next
    // level ten minutes later.
    data->TimeUnlockNewLevel = DateTimeUtilities::ToLong(Clock::UtcNow().Date().AddDays(1));
    // Marked lost up front, so a race left before LevelCompleted stays lost.
    data->IsLost = true;
}

float StreetRacingDataSO::LevelCompleted(float km, bool isWin, bool isReplay) {
    (void)isReplay;
    data->IsLost = !isWin;
    data->TotalKm += km;
    return data->TotalKm;
}

void StreetRacingDataSO::ShowTutorial() {
    data->IsShowTutorial = true;
}

bool StreetRacingDataSO::CanShowTutorial() const {
    return !data->IsShowTutorial;
}

void StreetRacingDataSO::ShowPopupNotification() {
    data->NextTimeShowTutorial = DateTimeUtilities::ToLong(Clock::UtcNow().AddDays(1));
}

bool StreetRacingDataSO::CanShowNotification(int32_t playerLevel, int32_t levelUnlock) const {
    return IsUnlock(playerLevel, levelUnlock) &&
           DateTimeUtilities::ToLong(Clock::UtcNow()) >= data->NextTimeShowTutorial;
}

void StreetRacingDataSO::SetLevel(dashboard::Dashboard_Input* input) {
    if (!input) return;
    input->SetAction([self = engine::Ref<StreetRacingDataSO>(this)](const std::string& text) {
        StreetRacingDataSO* asset = self.Get();
        const std::optional<int32_t> level = platform::NumberParse::Int32(text);
        // Text that is no integer, an asset that is gone or an unbound record leaves progress as
        // it was.
        if (!asset || !asset->data || !level) return;
        asset->data->Level = *level;
        asset->data->TimeUnlockNewLevel = 0;
    });
}

}  // namespace state
