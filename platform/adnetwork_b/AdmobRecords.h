#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The advert formats of the mobile-ads network (network B).
enum class AdmobAdFormat { Interstitial, Rewarded, Banner, AppOpen };
// The network's own name of a format ("INTERSTITIAL", "REWARDED", "BANNER", "APP_OPEN_AD").
std::string_view AdmobAdFormatName(AdmobAdFormat format);

// A failed consent step, load or display.
struct AdmobError {
    int32_t code = 0;
    std::string message;
};

enum class AdmobConsentStatus { Unknown, NotRequired, Required, Obtained };
std::string_view AdmobConsentStatusName(AdmobConsentStatus status);

struct AdmobConsentDebugSettings {
    std::vector<std::string> testDeviceHashedIds;
};

struct AdmobConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    AdmobConsentDebugSettings debugSettings;
};

struct AdmobRequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

enum class AdmobAdapterState { NotReady, Ready };

// One mediation adapter's state after initialisation.
struct AdmobAdapterStatus {
    std::string name;  // the adapter's class name
    AdmobAdapterState initializationState = AdmobAdapterState::Ready;
    std::string description;
};

using AdmobInitializationStatus = std::vector<AdmobAdapterStatus>;

// What the network buffers: `bufferSize` adverts of one format and ad-unit id.
struct AdmobPreloadConfiguration {
    AdmobAdFormat format = AdmobAdFormat::Interstitial;
    std::string adUnitId;
    int32_t bufferSize = 1;
    bool operator==(const AdmobPreloadConfiguration&) const = default;
};

// The adapter that served an advert.
struct AdmobAdapterResponseInfo {
    std::string adSourceName;  // the demand source, e.g. "AdMob Network"
    std::string adapterClassName;
};

struct AdmobResponseInfo {
    std::string responseId;
    std::optional<AdmobAdapterResponseInfo> loadedAdapterResponseInfo;  // none when no adapter is known
};

// What one impression paid.
struct AdmobAdValue {
    int64_t value = 0;  // micros of the currency
    std::string currencyCode = "USD";
};

struct AdmobReward {
    double amount = 0;
    std::string type;
};

struct AdmobAdRequest {};

enum class AdmobAdPosition { Top, Bottom };

// A banner's size; an adaptive size takes its height from the network.
struct AdmobAdSize {
    static constexpr int32_t FullWidth = -1;  // as wide as the screen

    int32_t width = 320;  // dp, or FullWidth
    int32_t height = 50;  // dp; 0 for an adaptive size
    bool anchoredAdaptive = false;

    static AdmobAdSize PortraitAnchoredAdaptive(int32_t width) { return {width, 0, true}; }
    bool operator==(const AdmobAdSize&) const = default;
};

// How the banner add-on keeps its banner fresh.
struct AdmobBannerRefreshConfiguration {
    int32_t adsBufferSize = 1;           // adverts it keeps loaded ahead
    int32_t defaultRefreshInterval = 5;  // real seconds between two adverts
};

}  // namespace platform
