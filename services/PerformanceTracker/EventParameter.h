#pragma once

#include "platform/backend/IBackendClient.h"

namespace Kestrun::Tracking {

// One analytics parameter: its name and its text value.
using EventParameter = platform::AnalyticsParameter;

}  // namespace Kestrun::Tracking
