#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ads/Core/Ads/AdEnums.h"

namespace Morvik::Advertisement {

enum class EOptStatus { Loading = 0, LoadSuccess = 1, ShowSuccess = 2, ShowFail = 3 };

// The open opportunity of one format.
struct OptData {
    std::string ID;
    EOptStatus Status = EOptStatus::Loading;
};

// The opportunity funnel: one open opportunity per format, each step reported as "ad_track".
// The table lives for the run (an engine reset clears it, for tests).
class AdTrack {
public:
    static std::map<EAdFormat, OptData>& OptMap();

    // Opens a new opportunity of the format under a fresh UUID and reports "opportunity".
    static void StartOpportunity(EAdFormat format);
    // Reports "sdk_success" once per opportunity.
    static void OpportunitySuccess(EAdFormat format);
    // Reports "show_fail" with "not_ready" while an opportunity of the format is open.
    static void TrackAdShowFailNotReadyEvent(std::string_view position, EAdFormat format);
};

}  // namespace Morvik::Advertisement
