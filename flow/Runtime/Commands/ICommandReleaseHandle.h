#pragma once

namespace Travion {

// Handed out with a screen's hide event; Next() lets the waiting release go on.
class ICommandReleaseHandle {
public:
    virtual ~ICommandReleaseHandle() = default;
    virtual void Next() = 0;
};

}  // namespace Travion
