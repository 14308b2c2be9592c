#pragma once

#include <string>

#include "platform/attribution/IAttributionClient.h"
#include "services/Core/ScriptableSetting.h"

namespace Morvik {

// The attribution settings (resource "AdjustConfig"). The app tokens are secrets: never log them.
class AdjustConfig : public ScriptableSetting<AdjustConfig> {
public:
    // The token of the running platform; empty on a platform that is neither Android nor iOS.
    std::string AppToken() const;
    // The environment field of the running platform; Production elsewhere.
    platform::AttributionEnvironment Envinronment() const;

    std::string appTokenAndroid;  // Android app token
    platform::AttributionEnvironment androidEnvironment = platform::AttributionEnvironment::Production;
    std::string appTokenIos;  // iOS app token
    platform::AttributionEnvironment iosEnvironment = platform::AttributionEnvironment::Production;
};

}  // namespace Morvik
