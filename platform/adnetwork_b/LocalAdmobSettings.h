#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How the local network B serves one ad-unit id.
struct LocalAdmobUnitSettings {
    float fill = 0.9f;      // chance that a load fills, 0 to 1
    double minDelay = 0.5;  // real seconds a load takes, drawn between min and max
    double maxDelay = 2.0;
    double minEcpm = 0.5;  // USD per thousand impressions, drawn between min and max
    double maxEcpm = 3.0;
    std::string adSourceName = "AdMob Network";  // the adapter that serves
};

// The local network B's settings file (content/ads/adnetwork_b.json). Every member is optional.
struct LocalAdmobSettings {
    double initializeDelay = 0.5;  // real seconds until the start-up completes
    bool consentRequired = true;   // the user is asked for consent once per run
    double consentDelay = 0.2;     // real seconds a consent information update takes
    double formDelay = 1.0;        // real seconds the consent form is up before the user agrees
    double showDelay = 0.1;        // real seconds from a show to its opening
    double closeDelay = 3.0;       // real seconds a full-screen advert stays up (headless)
    double retryDelay = 5.0;       // real seconds a buffer waits after no fill
    int32_t seed = 1;              // seed of the simulated fill, delays and prices
    std::vector<std::string> adapters{"GADMobileAds"};  // mediation adapters, all ready
    LocalAdmobUnitSettings defaults;                    // ids without an entry of their own
    std::map<std::string, LocalAdmobUnitSettings, std::less<>> units;  // overrides by ad-unit id

    const LocalAdmobUnitSettings& For(std::string_view adUnitId) const;

    // Reads the file; a missing or malformed file logs an error and gives the built-in defaults.
    static LocalAdmobSettings Read(const std::filesystem::path& file);
    // content/ads/adnetwork_b.json
    static std::filesystem::path DefaultFile();
};

}  // namespace platform
