#pragma once

#include <cstdint>

#include "platform/json/JsonRecord.h"

namespace state {

// A running starter-pack offer.
class StarterPackData {
public:
    int32_t IDOffer1() const { return idOffer1; }
    void SetIDOffer1(int32_t value) { idOffer1 = value; }
    int32_t IDOffer2() const { return idOffer2; }
    void SetIDOffer2(int32_t value) { idOffer2 = value; }
    int64_t ResetTime() const { return resetTime; }
    void SetResetTime(int64_t value) { resetTime = value; }

    static const platform::JsonRecord<StarterPackData>& JsonMembers();

private:
    int32_t idOffer1 = 0;   // first offer id
    int32_t idOffer2 = 0;   // second offer id
    int64_t resetTime = 0;  // packed LOCAL stamp: when the offer ends
};

}  // namespace state
