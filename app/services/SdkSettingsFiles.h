#pragma once

namespace app::services {

// Registers the resource loaders of the SDK, attribution and ad settings assets, each read from its
// settings file under content/services or content/ads (defaults where the file is missing or wrong).
void RegisterSdkSettingsLoaders();

}  // namespace app::services
