#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// How the local network serves one ad-unit id.
struct LocalAdUnitSettings {
    float fill = 0.9f;      // chance that a load fills, 0 to 1
    double minDelay = 0.5;  // real seconds a load takes, drawn between min and max
    double maxDelay = 2.0;
    double minEcpm = 0.5;  // USD per thousand impressions, drawn between min and max
    double maxEcpm = 3.0;
    std::string networkName = "AppLovin";
    std::string networkPlacement = "local_placement";
};

// The local network's settings file (content/ads/adnetwork_a.json): timings, the served defaults and
// per-id overrides. Every member is optional.
struct LocalMaxSettings {
    double initializeDelay = 0.5;  // real seconds until the initialised event
    double showDelay = 0.1;        // real seconds from a show to its display
    double closeDelay = 3.0;       // real seconds a full-screen advert stays up (headless)
    int32_t seed = 1;              // seed of the simulated fill, delays and prices
    LocalAdUnitSettings defaults;  // ids without an entry of their own
    std::map<std::string, LocalAdUnitSettings, std::less<>> units;  // overrides by ad-unit id

    const LocalAdUnitSettings& For(std::string_view adUnitId) const;

    // Reads the file; a missing or malformed file logs an error and gives the built-in defaults.
    static LocalMaxSettings Read(const std::filesystem::path& file);
    // content/ads/adnetwork_a.json
    static std::filesystem::path DefaultFile();
};

}  // namespace platform
