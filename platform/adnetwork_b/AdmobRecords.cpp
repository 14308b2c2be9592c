/*
 * Turns formats and consent states into text through constant tables. The names stand in the order
 * of the enumerators in the header, so adding or moving an enumerator there calls for the same
 * change here.
 */
#include "platform/adnetwork_b/AdmobRecords.h"

#include "engine/core/EnumNames.h"

namespace platform {
namespace {
constexpr engine::EnumNames<AdmobAdFormat, 4> kFormatNames({"INTERSTITIAL", "REWARDED", "BANNER",
                                                            "APP_OPEN_AD"});
constexpr engine::EnumNames<AdmobConsentStatus, 4> kConsentNames({"Unknown", "NotRequired", "Required",
                                                                  "Obtained"});
}  // namespace

std::string_view AdmobAdFormatName(AdmobAdFormat format) {
    return kFormatNames.NameOf(format);
}

std::string_view AdmobConsentStatusName(AdmobConsentStatus status) {
    return kConsentNames.NameOf(status);
}

}  // namespace platform
