/*
 * Lists the offer's JSON keys, each tied to the getter and setter that carry its value; the list
 * is built on the first call and then reused.
 */
#include "state/GameInfo/StarterPackData.h"

namespace state {

const platform::JsonRecord<StarterPackData>& StarterPackData::JsonMembers() {
    using R = StarterPackData;
    static const auto members = platform::JsonRecord<R>()
                                    .Property("IDOffer1", &R::IDOffer1, &R::SetIDOffer1)
                                    .Property("IDOffer2", &R::IDOffer2, &R::SetIDOffer2)
                                    .Property("ResetTime", &R::ResetTime, &R::SetResetTime);
    return members;
}

}  // namespace state
