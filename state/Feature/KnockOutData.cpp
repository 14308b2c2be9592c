#include "state/Feature/KnockOutData.h"

namespace state {

const platform::JsonRecord<KnockOutData>& KnockOutData::JsonMembers() {
    using R = KnockOutData;
    static const auto members = platform::JsonRecord<R>()
                                    .Field("id", &R::id)
                                    .Field("currentPoint", &R::currentPoint)
                                    .Field("currentRewardIndex", &R::currentRewardIndex)
                                    .Field("needShowTutorial", &R::needShowTutorial)
                                    .Field("economicContents", &R::economicContents);
    return members;
}

}  // namespace state
