#pragma once

#include "services/Core/Interface/ITrackingScript.h"

namespace Morvik::Advertisement {

// Base of the SDK's analytics records.
class TrackingScriptBase : public ITrackingScript {
public:
    // Sends the record through the registered analytics sink (none registered: an error, nothing sent).
    void Track() const;
};

}  // namespace Morvik::Advertisement
