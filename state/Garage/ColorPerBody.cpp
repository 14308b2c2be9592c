/*
 * Maps a body's owned and worn colours to their JSON keys, in a list built on the first call.
 */
#include "state/Garage/ColorPerBody.h"

namespace state {

const platform::JsonRecord<ColorPerBody>& ColorPerBody::JsonMembers() {
    static const auto members = platform::JsonRecord<ColorPerBody>()
                                    .Field("unlock", &ColorPerBody::unlock)
                                    .Field("current", &ColorPerBody::current);
    return members;
}

}  // namespace state
