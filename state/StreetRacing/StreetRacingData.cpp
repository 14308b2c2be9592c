/*
 * Pairs each street-racing field with its JSON key in one table, built on the first call and
 * shared by later ones. The keys are spelled out as text, so renaming a member leaves the saved
 * form unchanged unless its string changes too.
 */
#include "state/StreetRacing/StreetRacingData.h"

namespace state {

const platform::JsonRecord<StreetRacingData>& StreetRacingData::JsonMembers() {
    static const auto members = platform::JsonRecord<StreetRacingData>()
                                    .Field("Level", &StreetRacingData::Level)
                                    .Field("TimeUnlockNewLevel", &StreetRacingData::TimeUnlockNewLevel)
                                    .Field("IsShowTutorial", &StreetRacingData::IsShowTutorial)
                                    .Field("NextTimeShowTutorial", &StreetRacingData::NextTimeShowTutorial)
                                    .Field("TotalKm", &StreetRacingData::TotalKm)
                                    .Field("IsLost", &StreetRacingData::IsLost);
    return members;
}

}  // namespace state
