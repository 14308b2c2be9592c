#pragma once

namespace Morvik::Advertisement {

// Enters the ads SDK's core types in the engine's type registry (SDK module): its service interfaces,
// settings, validators and the ad-service debug category. Safe to call more than once.
void RegisterAdsTypes();

}  // namespace Morvik::Advertisement
