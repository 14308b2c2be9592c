/*
 * Puts the attribution client behind the IAdjustTracking service. Awake registers the component
 * with the global locator, Start configures and starts the client, and both Track methods pass
 * their argument straight on. Nothing is queued here, so a call made before Start goes to the
 * client as it then stands.
 */
#include "services/Modules/Adjust/MorvikAdjust.h"

#include "platform/Services.h"
#include "services/Core/Utility/Debugger/Debugger.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocator.h"
#include "services/Modules/Adjust/AdjustConst.h"

namespace Morvik {

void MorvikAdjust::Awake() {
    if (ServiceLocator* global = ServiceLocator::Global()) global->Register<IAdjustTracking>(this);
}

void MorvikAdjust::Start() {
    config = AdjustConfig::Instance();
    // Without the settings asset there is no token to start with, so the client is left as it is.
    if (!config) return;
    platform::IAttributionClient& client = platform::Services::Attribution();
    if (client.IsStarted()) return;
    platform::AttributionConfig clientConfig;
    clientConfig.appToken = config->AppToken();
    clientConfig.environment = platform::AttributionEnvironment::Production;
    clientConfig.logLevel = platform::AttributionLogLevel::Error;
    client.Start(clientConfig);
    Debugger::LogInfo("Init Adjust: ", AdjustConst::DEBUG_TAG);
}

void MorvikAdjust::TrackEvent(std::string_view adjustToken) {
    platform::Services::Attribution().TrackEvent(adjustToken);
}

void MorvikAdjust::TrackAdRevenue(const platform::AdRevenueRecord& adRevenue) {
    platform::Services::Attribution().TrackAdRevenue(adRevenue);
}

}  // namespace Morvik
