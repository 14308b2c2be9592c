#include "platform/adnetwork_b/AdmobRecords.h"

namespace platform {

std::string_view AdmobAdFormatName(AdmobAdFormat format) {
    switch (format) {
        case AdmobAdFormat::Interstitial:
            return "INTERSTITIAL";
        case AdmobAdFormat::Rewarded:
            return "REWARDED";
        case AdmobAdFormat::Banner:
            return "BANNER";
        case AdmobAdFormat::AppOpen:
            return "APP_OPEN_AD";
    }
    return {};
}

std::string_view AdmobConsentStatusName(AdmobConsentStatus status) {
    switch (status) {
        case AdmobConsentStatus::Unknown:
            return "Unknown";
        case AdmobConsentStatus::NotRequired:
            return "NotRequired";
        case AdmobConsentStatus::Required:
            return "Required";
        case AdmobConsentStatus::Obtained:
            return "Obtained";
    }
    return {};
}

}  // namespace platform
