#pragma once

#include <string_view>

namespace Morvik::Advertisement {

enum class EAdFormat { None = -1, Interstitial = 0, RewardedVideo = 1, Banner = 2, AppOpen = 3 };
enum class EAdProvider { Default = 0, MaxDefault = 1, MaxBidfloor = 2, Admob = 3, MaxBidfloorSuper = 4 };
enum class EAdPlatform { Applovin = 0, Admob = 1 };

// Member names as analytics send them; empty for a value that is no member.
std::string_view EnumName(EAdFormat value);
std::string_view EnumName(EAdProvider value);
std::string_view EnumName(EAdPlatform value);

}  // namespace Morvik::Advertisement
