/*
 * Ties a reward's two fields to the JSON names "type" and "amount" in one table, built on the
 * first call and then shared.
 */
#include "state/Economic/EconomicContent.h"

namespace state {

const platform::JsonRecord<EconomicContent>& EconomicContent::JsonMembers() {
    static const auto members = platform::JsonRecord<EconomicContent>()
                                    .Field("type", &EconomicContent::type)
                                    .Field("amount", &EconomicContent::amount);
    return members;
}

}  // namespace state
