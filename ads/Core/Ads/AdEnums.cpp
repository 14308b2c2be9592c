/*
 * Turns ad enum values into the names analytics receives, each by a lookup in a constant table.
 * The names stand in enumerator order, so adding or moving an enumerator means changing its table
 * too.
 */
#include "ads/Core/Ads/AdEnums.h"

#include "engine/core/EnumNames.h"

namespace Morvik::Advertisement {
namespace {
// The second argument gives the value of the first entry: None is -1, so Interstitial, 0, is the
// second name.
constexpr engine::EnumNames<EAdFormat, 5> kFormatNames({"None", "Interstitial", "RewardedVideo", "Banner",
                                                        "AppOpen"},
                                                       EAdFormat::None);
constexpr engine::EnumNames<EAdProvider, 5> kProviderNames({"Default", "MaxDefault", "MaxBidfloor", "Admob",
                                                            "MaxBidfloorSuper"});
constexpr engine::EnumNames<EAdPlatform, 2> kPlatformNames({"Applovin", "Admob"});
}  // namespace

std::string_view EnumName(EAdFormat value) {
    return kFormatNames.NameOf(value);
}

std::string_view EnumName(EAdProvider value) {
    return kProviderNames.NameOf(value);
}

std::string_view EnumName(EAdPlatform value) {
    return kPlatformNames.NameOf(value);
}

}  // namespace Morvik::Advertisement
